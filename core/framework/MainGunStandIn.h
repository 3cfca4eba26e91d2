#pragma once

#include "core/framework/db/Weapon.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Fires the player tank's main gun on its own clock while a fight runs, with the weapon's own
// attack values, until the in-run skill handlers take the gun over.
class MainGunStandIn : public rs::Component {
    RS_COMPONENT(MainGunStandIn, rs::Component)
public:
    float interval = 0.65f;  // seconds between trigger pulls; authored a little above the cooldown
    rs::Ref<Weapon> weapon;  // the tank's current weapon, taken on the first frame
    RS_FIELDS(RS_F(interval))

protected:
    void Start() override;

private:
    rs::Routine FireLoop();
    void PullTrigger();
};

}  // namespace Corvex
