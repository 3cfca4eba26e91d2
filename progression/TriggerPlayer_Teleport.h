#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Moves the player tank that enters it to a target.
class TriggerPlayer_Teleport : public Trigger {
    RS_COMPONENT(TriggerPlayer_Teleport, Trigger)
public:
    rs::Ref<rs::Transform> targetTransform;
    RS_FIELDS(RS_F(targetTransform))

    std::string GetEditorDescription() const override;
    bool UseAltTriggerEffectObj() const override { return true; }
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
