/*
 * Plays the particles in ListPar whenever the object is enabled and reports trigger contacts to
 * the HandlerSkillTrap on parrent. StopParTicle starts the timed fade that ends with the holder
 * back in the pool.
 */
#include "skills/handlers/trap/ObjectTrapLight.h"

#include <algorithm>

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/trap/HandlerSkillTrap.h"

RS_REGISTER_COMPONENT(ObjectTrapLight);

void ObjectTrapLight::OnEnable() {
    StartParTicle();
}

void ObjectTrapLight::OnDisable() {
    // Ends a pending fade, so it cannot unspawn the holder after the object is disabled.
    StopAllRoutines();
}

void ObjectTrapLight::StartParTicle() {
    for (const rs::Ref<rs::ParticleSystem>& particles : ListPar) {
        if (particles) {
            particles->Play();
        }
    }
}

void ObjectTrapLight::StopParTicle(float time) {
    StartRoutine(FadeAndUnspawn(time));
}

rs::Routine ObjectTrapLight::FadeAndUnspawn(float time) {
    // For a time of 3 the particles stop at 2 s and the unspawn follows 1 s later; for 0.4 they
    // stop at once and the wait is 0.4 s.
    const float untilStop = std::max(0.0f, time - kFadeLead);
    co_await rs::WaitForSeconds{untilStop};
    for (const rs::Ref<rs::ParticleSystem>& particles : ListPar) {
        if (particles) {
            particles->Stop();
        }
    }
    co_await rs::WaitForSeconds{std::max(0.0f, time - untilStop)};
    rs::Transform* holder = transform()->parent();
    ObjectPoolManager::Unspawn(holder != nullptr ? holder->gameObject() : gameObject());
}

void ObjectTrapLight::OnTriggerEnter(rs::Collider& other) {
    SkillContact::Report(parrent ? parrent->GetComponent<HandlerSkillTrap>() : nullptr, other);
}
