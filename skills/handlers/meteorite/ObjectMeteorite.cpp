/*
 * Runs a meteor's clean-up on chained timers. With the default DisableTime the clean-up starts at
 * 0.3 s, the volume is hidden at 0.6 s and the meteor is unspawned at 1.3 s. This code hides hitFx
 * and triggerEffect but does not show them.
 */
#include "skills/handlers/meteorite/ObjectMeteorite.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ObjectMeteorite);

namespace {

void PlayParticles(rs::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (auto* particles = object->GetComponent<rs::ParticleSystem>()) {
        particles->Play();
    }
}

}  // namespace

void ObjectMeteorite::OnEnable() {
    if (Firefx) {
        PlayParticles(Firefx.get());
        if (rs::Transform* first = Firefx->transform()->GetChild(0)) {
            PlayParticles(first->gameObject());
        }
    }
    StartRoutine(WaitDisable());
}

void ObjectMeteorite::OnDisable() {
    // Stops leftover timers and hides the effects, so the next use from the pool does not begin
    // with an old timer or a visible impact.
    StopAllRoutines();
    if (hitFx) {
        hitFx->SetActive(false);
    }
    if (triggerEffect) {
        triggerEffect->SetActive(false);
    }
}

void ObjectMeteorite::SetDisableTrigger() {
    StartRoutine(DisableTrigger());
    StartRoutine(Unspawnfx());
}

rs::Routine ObjectMeteorite::WaitDisable() {
    co_await rs::WaitForSeconds{DisableTime};
    SetDisableTrigger();
}

rs::Routine ObjectMeteorite::DisableTrigger() {
    co_await rs::WaitForSeconds{kTriggerTime};
    if (triggerEffect) {
        triggerEffect->SetActive(false);
    }
}

rs::Routine ObjectMeteorite::Unspawnfx() {
    co_await rs::WaitForSeconds{kUnspawnTime};
    ObjectPoolManager::Unspawn(gameObject());
}
