#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Hits the player tank that enters it with an unsourced attack.
class TriggerPlayer_Damage : public Trigger {
    RS_COMPONENT(TriggerPlayer_Damage, Trigger)
public:
    int damageMin = 1;
    int damageMax = 1;
    RS_FIELDS(RS_F(damageMin), RS_F(damageMax))

    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
