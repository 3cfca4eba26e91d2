#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Pushes every non-boss enemy that enters back along a world axis.
class TriggerChangeEnemyPos : public Trigger {
    RS_COMPONENT(TriggerChangeEnemyPos, Trigger)
public:
    bool Xdir = false;
    float AddPos = 50;
    RS_FIELDS(RS_F(Xdir), RS_F(AddPos))

    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
