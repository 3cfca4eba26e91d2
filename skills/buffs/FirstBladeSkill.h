#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A pulsing blade effect: every CooldownTime seconds its particles play and its hurting volume
// shows for 0.2 s; the volume's own trigger does the hurting.
class FirstBladeSkill : public rs::Component {
    RS_COMPONENT(FirstBladeSkill, rs::Component)
public:
    static constexpr float kPulseShown = 0.2f;

    std::vector<rs::Ref<rs::ParticleSystem>> ListParticle;
    float CooldownTime = 2;
    rs::Ref<rs::GameObject> DamageTrigger;
    RS_FIELDS(RS_F(ListParticle), RS_F(CooldownTime), RS_F(DamageTrigger))

protected:
    void OnEnable() override;

private:
    rs::Routine Pulse();
    rs::Routine ClosePulse();
    void ShowTrigger(bool shown);
};
