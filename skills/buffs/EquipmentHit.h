#pragma once

#include "platform/runtime/Component.h"

namespace rs {
class Collider;
}

// What the equipment-ability volumes share: a flat share of the run's base damage to an enemy
// they touch (no critical roll, no skill factor), the box rule for a breakable box, and the
// collider re-arm that lets a unit standing inside be hit again.
class EquipmentHit {
public:
    // Hurts an enemy on the touching object by share × the run's base damage, or hits a box.
    static void Touch(rs::Collider& other, float share);
    // Switches the owner's collider off and on every period of game time, for as long as it runs.
    static rs::Routine Rearm(rs::Component& owner, float period);
    // Hands the owner's object back to the pool after seconds of game time.
    static rs::Routine ReturnAfter(rs::Component& owner, float seconds);
    // Arms the owner's collider again, so each hand-out starts able to hit.
    static void Arm(rs::Component& owner);
};
