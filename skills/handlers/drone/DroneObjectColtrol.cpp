/*
 * Drives the drone's blade through repeated attacks. Start sets the resting state, makes the first
 * attack and begins a loop that rereads the cooldown before each next one. An attack runs two
 * things side by side: routines that switch on the effects, trails and box volume after fixed
 * delays, and a tween sequence that turns the drone body. The sequence's end calls DisableSaber,
 * which switches these off again, so the delays and the sweep times have to be changed together.
 */
#include "skills/handlers/drone/DroneObjectColtrol.h"

#include <algorithm>

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "run/request/InGameControler.h"
#include "skills/SkillContact.h"
#include "skills/handlers/drone/HandlerSkillDrone.h"

RS_REGISTER_COMPONENT(DroneObjectColtrol);

namespace {

// Spreads a uniform size over three axes, so one list can hold the start sizes of both kinds of
// system.
glm::vec3 SizeOf(const rs::ParticleSystem& particles) {
    return particles.startSize3D ? particles.startSizeXYZ : glm::vec3(particles.startSize);
}

}  // namespace

void DroneObjectColtrol::Awake() {
    StartScaleList.clear();
    for (const rs::Ref<rs::ParticleSystem>& particles : _listPar) {
        StartScaleList.push_back(particles ? SizeOf(*particles) : glm::vec3(1.0f));
    }
    StartColScale = transform()->localScale();
    StartColPos = transform()->localPosition();
    if (!_listPar.empty() && _listPar.front()) {
        startParPos = _listPar.front()->transform()->localPosition();
    }
}

void DroneObjectColtrol::Start() {
    CheckScale();
    // The parent is the body that attacks turn; an authored DroneObj stays in use only when there
    // is no parent.
    if (rs::Transform* body = transform()->parent()) {
        DroneObj = body->gameObject();
    }
    SetBladeVolume(false);
    ShowTrails(false);
    StartDroneTimer();
}

void DroneObjectColtrol::OnDisable() {
    StopAllRoutines();
}

HandlerSkillDrone* DroneObjectColtrol::Handler() const {
    return Parrent ? Parrent->GetComponent<HandlerSkillDrone>() : nullptr;
}

void DroneObjectColtrol::CheckScale() {
    const HandlerSkillDrone* handler = Handler();
    const float s = handler != nullptr ? handler->GetScale() : 1.0f;
    transform()->SetLocalScale({s * StartColScale.x, StartColScale.y, s * StartColScale.z});
    // Scaling works about the centre, so half the added length is moved forward to hold the base
    // still. With a start z of 4 and a scale of 1.5 the length becomes 6 and the shift is (6 - 4)
    // * 0.5 = 1. Height is left unscaled.
    const float growth = (s * StartColScale.z - StartColScale.z) * 0.5f;
    transform()->SetLocalPosition(StartColPos + glm::vec3(0, 0, growth));
    for (size_t i = 0; i < _listPar.size() && i < StartScaleList.size(); ++i) {
        rs::ParticleSystem* particles = _listPar[i].get();
        if (particles == nullptr) {
            continue;
        }
        if (i == 0) {
            particles->transform()->SetLocalPosition(startParPos + glm::vec3(0, 0, growth));
        }
        const glm::vec3 size = StartScaleList[i] * s;
        if (particles->startSize3D) {
            particles->startSizeXYZ = size;
        } else {
            // A uniform size was recorded with three equal parts, so x stands for all of them.
            particles->startSize = size.x;
        }
    }
}

float DroneObjectColtrol::ReadCooldown() const {
    if (CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return kShortestInterval;
    }
    // Cooldown upgrades stop counting at the floor: a cooldown of 1.2 s is raised to 1.7 s.
    return std::max(InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill), kShortestInterval);
}

void DroneObjectColtrol::StartDroneTimer() {
    Cooldown = ReadCooldown();
    StartAttack();
    StartRoutine(AttackTimer());
}

rs::Routine DroneObjectColtrol::AttackTimer() {
    while (true) {
        co_await rs::WaitForSeconds{Cooldown};
        Cooldown = ReadCooldown();
        StartAttack();
    }
}

void DroneObjectColtrol::StartAttack() {
    CheckScale();
    Corvex::AudioManager::PlaySound(KeyAudio::SkillDrone);
    StartRoutine(PlayEffectsLater());
    StartRoutine(CutLater());
    if (!DroneObj) {
        return;
    }
    rs::Transform* body = DroneObj->transform();
    // The sequence is targeted at this component and the return turn at the body, so both are
    // killed. A leftover turn would fight the new sweep over the same rotation.
    rs::Tweens::Kill(this);
    rs::Tweens::Kill(body);
    rs::Sequence& sweep = rs::Tweens::NewSequence();
    sweep.SetTarget(this);
    // Both turns are relative: from 0 the body goes to -85 and then by 180 to 95 degrees.
    // DisableSaber afterwards turns it to an absolute 0, so attacks do not add up to a drift.
    sweep.Append(
        rs::Tweens::LocalRotate(body, {0, kSweepBack, 0}, kSweepBackTime, rs::RotateMode::FastBeyond360)
            .SetRelative());
    sweep.Append(
        rs::Tweens::LocalRotate(body, {0, kSweepCut, 0}, kSweepCutTime, rs::RotateMode::FastBeyond360)
            .SetRelative());
    sweep.OnComplete([this] { DisableSaber(); });
}

rs::Routine DroneObjectColtrol::PlayEffectsLater() {
    co_await rs::WaitForSeconds{kEffectsAt};
    for (const rs::Ref<rs::ParticleSystem>& particles : _listPar) {
        if (particles) {
            particles->Play();
        }
    }
}

rs::Routine DroneObjectColtrol::CutLater() {
    co_await rs::WaitForSeconds{kCutAt};
    SetBladeVolume(true);
    ShowTrails(true);
}

void DroneObjectColtrol::DisableSaber() {
    if (DroneObj) {
        rs::Tweens::LocalRotate(DroneObj->transform(), {0, 0, 0}, kReturnTime).SetEase(rs::Ease::InBack);
    }
    for (const rs::Ref<rs::ParticleSystem>& particles : _listPar) {
        if (particles) {
            particles->Stop();
        }
    }
    // The volume goes off at once, while the trails stay a moment longer so that they do not
    // vanish with the end of the cut.
    StartRoutine(HideTrailsLater());
    SetBladeVolume(false);
}

rs::Routine DroneObjectColtrol::HideTrailsLater() {
    co_await rs::WaitForSeconds{kTrailsOffAfter};
    ShowTrails(false);
}

void DroneObjectColtrol::SetBladeVolume(bool on) {
    if (auto* volume = GetComponent<rs::BoxCollider>()) {
        volume->SetEnabled(on);
    }
}

void DroneObjectColtrol::ShowTrails(bool shown) {
    for (const rs::Ref<rs::TrailRenderer>& trail : _listTrail) {
        if (trail) {
            trail->gameObject()->SetActive(shown);
        }
    }
}

void DroneObjectColtrol::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(Handler(), other);
}
