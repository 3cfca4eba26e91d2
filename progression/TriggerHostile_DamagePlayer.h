#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// An enemy that gets through costs the player hit points and score.
class TriggerHostile_DamagePlayer : public Trigger {
    RS_COMPONENT(TriggerHostile_DamagePlayer, Trigger)
public:
    int hitPointLost = 1;
    int scoreLost = 1;
    bool destroyUnit = true;
    RS_FIELDS(RS_F(hitPointLost), RS_F(scoreLost), RS_F(destroyUnit))

    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
