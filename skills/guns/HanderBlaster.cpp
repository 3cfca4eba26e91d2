/*
 * Supplies the Blaster's damage multipliers, level edits, sound cue and combination range to the
 * firing loop in MainGunHandler.
 */
#include "skills/guns/HanderBlaster.h"

#include <array>

#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HanderBlaster);

// The table index is level - 1 with no check, so level must lie between 1 and
// GameSkill::kMaxLevel; level 4 gives 5.
float HanderBlaster::LevelMultiplier(int level) const {
    static constexpr std::array<float, GameSkill::kMaxLevel> kByLevel{1, 2, 3, 5, 6, 8};
    return kByLevel[static_cast<size_t>(level - 1)];
}

// Spread and range build on earlier levels, so a level applied twice would count twice. After all
// six, spread has grown by 9 and range by 1.3 three times, about 2.2 in all; the angle is set
// outright.
void HanderBlaster::EditWeapon(int level, Corvex::Weapon& weapon) {
    switch (level) {
        case 1:
            FirstPointToMuzzle(weapon);
            weapon.shootPointDelay = 0.1f;
            break;
        case 2:
            weapon.spread += 1;
            weapon.range *= kRangeStep;
            break;
        case 3:
            weapon.spread += 1;
            weapon.spreadAngle = 75;
            break;
        case 4:
            weapon.spreadAngle = 90;
            weapon.range *= kRangeStep;
            break;
        case 5:
            weapon.spread += 2;
            weapon.spreadAngle = 90;
            break;
        case 6:
            AddPoint(weapon);
            weapon.spread += 5;
            weapon.range *= kRangeStep;
            weapon.spreadAngle = 160;
            break;
        default:
            break;
    }
}

const char* HanderBlaster::ShootCue() const {
    return KeyAudio::Weapon3Shoot;
}

float HanderBlaster::BeforeDamageWrite(Corvex::Weapon& weapon) {
    // This runs at each shot, so the flag keeps the range from being multiplied again.
    if (CombinationMade(kCombination) && !IsActiveShootRange) {
        IsActiveShootRange = true;
        weapon.range *= kCombinationRange;
    }
    return 1;
}
