/*
 * Gives the shared gun loop the Ice Blast's multipliers, blast radius per level, sound cue and
 * combination.
 */
#include "skills/guns/HanderIce_Blast.h"

#include <array>

#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HanderIce_Blast);

float HanderIce_Blast::LevelMultiplier(int level) const {
    static constexpr std::array<float, GameSkill::kMaxLevel> kByLevel{1, 1.5f, 2, 2.5f, 3, 4};
    return kByLevel[static_cast<size_t>(level - 1)];
}

// Each radius is taken from the base, not from the previous level, so the factors do not compound:
// 3.5 becomes 3.85, 4.2, 4.55 and 5.425 at levels 2, 4, 5 and 6. Level 3 keeps the radius it
// finds.
void HanderIce_Blast::EditWeapon(int level, Corvex::Weapon& weapon) {
    switch (level) {
        case 1:
            weapon.aStats.aoeRadius = WPAoeRadius;
            FirstPointToMuzzle(weapon);
            break;
        case 2:
            weapon.aStats.aoeRadius = WPAoeRadius * 1.1f;
            break;
        case 4:
            weapon.aStats.aoeRadius = WPAoeRadius * 1.2f;
            break;
        case 5:
            weapon.aStats.aoeRadius = WPAoeRadius * 1.3f;
            break;
        case 6:
            weapon.aStats.aoeRadius = WPAoeRadius * 1.55f;
            break;
        default:
            break;
    }
}

const char* HanderIce_Blast::ShootCue() const {
    return KeyAudio::Weapon6Shoot;
}

void HanderIce_Blast::AfterDamageWrite(Corvex::Weapon& weapon) {
    if (CombinationMade(kCombination) && !IsX2BulletScale) {
        // The flag limits the scaling to one time, as this runs after each damage write. The base
        // goes from 3.5 to 4.55, and a later level 6 edit then gives about 7.05.
        IsX2BulletScale = true;
        // The enlarged base alone, without the current level's factor, until the next level.
        WPAoeRadius *= kCombinationScale;
        weapon.aStats.aoeRadius = WPAoeRadius;
    }
}
