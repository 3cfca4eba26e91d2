/*
 * Runs one hole from enable to its return to the pool. Particles play and the collider flips on a
 * timer until EffectTime is over, then the effects stop and a fade delay comes before the unspawn.
 * The timers are this component's routines, so disabling it cancels them all. Sizes recorded in
 * Awake let setscale work from the same base on every use.
 */
#include "skills/handlers/dark_hole/DarkHoleObject.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/dark_hole/HandlerSkillDarkHole.h"

RS_REGISTER_COMPONENT(DarkHoleObject);

void DarkHoleObject::Awake() {
    StartScale.clear();
    for (const rs::Ref<rs::ParticleSystem>& particles : _listPar) {
        StartScale.push_back(particles ? particles->startSize : 1.0f);
    }
}

void DarkHoleObject::OnEnable() {
    // A hole put away mid-cycle comes back with its collider on.
    if (auto* volume = GetComponent<rs::SphereCollider>()) {
        volume->SetEnabled(true);
    }
    StartRoutine(ReSetCollider());
    for (const rs::Ref<rs::ParticleSystem>& particles : _listPar) {
        if (particles) {
            particles->Play();
        }
    }
    StartRoutine(WaitToUnspawn());
    setscale(ScaleMul);
}

void DarkHoleObject::OnDisable() {
    StopAllRoutines();
}

void DarkHoleObject::setscale(float ScaleNum) {
    for (size_t i = 0; i < _listPar.size() && i < StartScale.size(); ++i) {
        if (_listPar[i]) {
            _listPar[i]->startSize = StartScale[i] * ScaleNum;
        }
    }
    transform()->SetLocalScale(glm::vec3(ScaleNum));
}

rs::Routine DarkHoleObject::ReSetCollider() {
    while (true) {
        co_await rs::WaitForSeconds{kRearmPeriod};
        if (auto* volume = GetComponent<rs::SphereCollider>()) {
            volume->SetEnabled(!volume->enabled());
        }
    }
}

rs::Routine DarkHoleObject::WaitToUnspawn() {
    // EffectTime is read once, as the wait begins, so a later change does not alter this hole's
    // life.
    co_await rs::WaitForSeconds{EffectTime};
    disableSkill();
}

void DarkHoleObject::disableSkill() {
    for (const rs::Ref<rs::ParticleSystem>& particles : _listPar) {
        if (particles) {
            particles->Stop();
        }
    }
    // The collider routine is not stopped here: it goes on flipping through the fade until the
    // hole is disabled.
    StartRoutine(delayDisableHold());
}

rs::Routine DarkHoleObject::delayDisableHold() {
    co_await rs::WaitForSeconds{kFadeTime};
    // The volume sits on a child of the pooled instance, so the parent is what must go back.
    rs::Transform* holder = transform()->parent();
    ObjectPoolManager::Unspawn(holder != nullptr ? holder->gameObject() : gameObject());
}

void DarkHoleObject::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillDarkHole>() : nullptr, other);
}
