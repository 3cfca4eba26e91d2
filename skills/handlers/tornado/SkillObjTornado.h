#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "skills/handlers/tornado/LocXoayTrigger.h"

// A released whirlwind: spins its particles and goes back to the pool after its life.
class SkillObjTornado : public rs::Component {
    RS_COMPONENT(SkillObjTornado, rs::Component)
public:
    float DeactiveTime = 6;
    rs::Ref<LocXoayTrigger> Trigger;
    std::vector<rs::Ref<rs::ParticleSystem>> _particle1;
    RS_FIELDS(RS_F(DeactiveTime), RS_F(Trigger), RS_F(_particle1))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine Deactive();
};
