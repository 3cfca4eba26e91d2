/*
 * Declares a trigger with no settings of its own, which overrides just the editor text and the
 * reaction to an entering collider.
 */
#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Saves the entering tank's progression and perks.
class TriggerPlayer_SaveProgress : public Trigger {
    RS_COMPONENT(TriggerPlayer_SaveProgress, Trigger)
public:
    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
