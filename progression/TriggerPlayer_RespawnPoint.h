#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Moves the respawn point to itself, saving the player's progress first when asked.
class TriggerPlayer_RespawnPoint : public Trigger {
    RS_COMPONENT(TriggerPlayer_RespawnPoint, Trigger)
public:
    bool triggerSave = false;
    RS_FIELDS(RS_F(triggerSave))

    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
