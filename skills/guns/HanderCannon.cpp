/*
 * Gives the shared gun loop the Cannon's multipliers, level edits, sound cue and combination.
 */
#include "skills/guns/HanderCannon.h"

#include <array>

#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HanderCannon);

float HanderCannon::LevelMultiplier(int level) const {
    static constexpr std::array<float, GameSkill::kMaxLevel> kByLevel{1, 1.5f, 2, 2.5f, 3, 4};
    return kByLevel[static_cast<size_t>(level - 1)];
}

// Levels 3 to 5 leave the weapon as it is and raise the damage multiplier alone.
void HanderCannon::EditWeapon(int level, Corvex::Weapon& weapon) {
    switch (level) {
        case 1:
            FirstPointToMuzzle(weapon);
            break;
        case 2:
            weapon.shootPointDelay = 0.1f;
            break;
        case 6:
            AddPoint(weapon);
            weapon.aStats.aoeRadius = 4;
            break;
        default:
            break;
    }
}

const char* HanderCannon::ShootCue() const {
    return KeyAudio::Weapon1Shoot;
}

float HanderCannon::BeforeDamageWrite(Corvex::Weapon& weapon) {
    if (!CombinationMade(kCombination)) {
        return 1;
    }
    // The extra point is added once, yet the 1.5 factor is returned at each shot because the
    // damage is rewritten each time: at level 3, 2 * 1.5 gives 3.
    if (!AddCombileBullet) {
        AddCombileBullet = true;
        weapon.shootPointDelay = 0.1f;
        AddPoint(weapon);
    }
    return kCombinationDamage;
}
