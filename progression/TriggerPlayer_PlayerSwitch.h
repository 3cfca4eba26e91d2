#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Replaces the player tank that enters it with a new tank of another template.
class TriggerPlayer_PlayerSwitch : public Trigger {
    RS_COMPONENT(TriggerPlayer_PlayerSwitch, Trigger)
public:
    rs::Ref<UnitPlayer> targetPrefab;
    bool differentPrefabOnly = false;
    rs::Ref<rs::Transform> targetTransform;
    RS_FIELDS(RS_F(targetPrefab), RS_F(differentPrefabOnly), RS_F(targetTransform))

    std::string GetEditorDescription() const override;
    bool UseAltTriggerEffectObj() const override { return true; }
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
