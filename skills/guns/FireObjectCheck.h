#pragma once

#include <cstddef>
#include <string>

class DataCheckReport;

namespace Corvex {
class Ability;
}

// The rules of the objects abilities launch: a fire object (BulletStorm, PeriodicFire) has a shot
// to fire and a storm has points to fire from; a PeriodicFire never ends by itself, so its ability
// removes it after its time.
class FireObjectCheck {
public:
    static constexpr const char* kFolder = "Prefab_Corvex/Abilities/";
    static constexpr const char* kShotRule = "a fire object has a shot to fire";
    static constexpr const char* kRemovedRule = "a launched PeriodicFire is removed after its time";

    static void Check(DataCheckReport& report);

private:
    struct Tally {
        size_t storms = 0;
        size_t rings = 0;
        size_t shields = 0;
    };
    static void CheckAbility(const Corvex::Ability& ability, const std::string& member, Tally& tally,
                             DataCheckReport& report);
};
