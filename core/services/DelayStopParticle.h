#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Switches its particle system's emission off a delay after each enable. Each use of a pooled
// instance emits again from its start, so a reused effect is not left silent.
class DelayStopParticle : public rs::Component {
    RS_COMPONENT(DelayStopParticle, rs::Component)
public:
    rs::Ref<rs::ParticleSystem> pSystem;  // the particle system of its object
    float delay = 0.5f;
    RS_FIELDS(RS_F(delay))

protected:
    void Awake() override;
    void OnEnable() override;

private:
    rs::Routine StopLater();
};
