#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Wakes the listed enemies when the player tank reaches it.
class TriggerPlayer_ActivateUnit : public Trigger {
    RS_COMPONENT(TriggerPlayer_ActivateUnit, Trigger)
public:
    std::vector<rs::Ref<UnitAI>> unitList;
    RS_FIELDS(RS_F(unitList))

    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
