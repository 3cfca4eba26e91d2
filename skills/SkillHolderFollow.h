#pragma once

#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Keeps a skill holder on the player tank: its position, and its yaw when followYaw is set.
class SkillHolderFollow : public rs::Component {
    RS_COMPONENT(SkillHolderFollow, rs::Component)
public:
    bool followYaw = false;
    rs::Ref<Corvex::UnitPlayer> target;  // the scene's tank when left empty
    RS_FIELDS(RS_F(followYaw), RS_F(target))

protected:
    void LateUpdate() override;
};
