#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// A place the player must reach: tells its listeners, the objective among them.
class TriggerPlayer_Objective : public Trigger {
    RS_COMPONENT(TriggerPlayer_Objective, Trigger)
public:
    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
