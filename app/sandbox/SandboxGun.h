#pragma once

#include <string>

#include "core/framework/db/Weapon.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Harness code: the sandbox has no skill controller to make the main gun's handler, so this pulls
// the tank's trigger on its own clock while a fight runs and plays the gun's cue.
class SandboxGun : public rs::Component {
    RS_COMPONENT(SandboxGun, rs::Component)
public:
    float interval = 0.65f;          // seconds between trigger pulls; a little above the weapon's cooldown
    std::string cue;                 // the shot's sound
    rs::Ref<Corvex::Weapon> weapon;  // the tank's current weapon, taken on the first frame
    RS_FIELDS(RS_F(interval), RS_F(cue))

protected:
    void Start() override;

private:
    rs::Routine FireLoop();
    void PullTrigger();
};
