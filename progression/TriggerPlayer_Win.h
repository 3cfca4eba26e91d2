#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Ends the level as won when the player tank reaches it.
class TriggerPlayer_Win : public Trigger {
    RS_COMPONENT(TriggerPlayer_Win, Trigger)
public:
    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
