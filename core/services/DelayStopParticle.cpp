/*
 * Awake finds the particle system once; each enable then switches emission on and starts a routine
 * that switches it off after the delay.
 */
#include "core/services/DelayStopParticle.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(DelayStopParticle);

void DelayStopParticle::Awake() {
    pSystem = GetComponent<rs::ParticleSystem>();
}

void DelayStopParticle::OnEnable() {
    if (pSystem) {
        pSystem->SetEmissionEnabled(true);
    }
    StartRoutine(StopLater());
}

rs::Routine DelayStopParticle::StopLater() {
    co_await rs::WaitForSeconds{delay};
    if (pSystem) {
        pSystem->SetEmissionEnabled(false);
    }
}
