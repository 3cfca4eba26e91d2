/*
 * Gives the shared gun loop this gun's multipliers, level edits and sound cue.
 */
#include "skills/guns/HanderDragon_Fire.h"

#include <array>

#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HanderDragon_Fire);

float HanderDragon_Fire::LevelMultiplier(int level) const {
    static constexpr std::array<float, GameSkill::kMaxLevel> kByLevel{1, 1.5f, 2, 2.5f, 3, 4};
    return kByLevel[static_cast<size_t>(level - 1)];
}

void HanderDragon_Fire::EditWeapon(int level, Corvex::Weapon& weapon) {
    switch (level) {
        case 1:
            FirstPointToMuzzle(weapon);
            break;
        case 2:
            // Multiplies the range already reached, so levels 2 and 4 together give 1.69 times the
            // starting range.
            weapon.range *= kRangeStep;
            AddPoint(weapon);
            weapon.shootPointDelay = 0.1f;
            break;
        case 4:
            weapon.range *= kRangeStep;
            break;
        case 6:
            // Set outright, so the gains of levels 2 and 4 drop out and the range is 10 whatever
            // the weapon began with.
            weapon.range = 10;
            AddPoint(weapon);
            break;
        default:
            break;
    }
}

const char* HanderDragon_Fire::ShootCue() const {
    return KeyAudio::Weapon5Shootb;
}
