/*
 * Gives the shared gun loop the Gatling's multipliers, level edits, sound cue and combination
 * damage.
 */
#include "skills/guns/HanderGatling.h"

#include <array>

#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HanderGatling);

float HanderGatling::LevelMultiplier(int level) const {
    static constexpr std::array<float, GameSkill::kMaxLevel> kByLevel{1.5f, 2, 2.5f, 3, 3.5f, 4.5f};
    return kByLevel[static_cast<size_t>(level - 1)];
}

// Starting from one point, the list holds 2, 3, 4, 5, 6 and 9 points after levels 1 to 6, while
// the delay falls from 0.06 to 0.03; levels 4 and 5 keep 0.04.
void HanderGatling::EditWeapon(int level, Corvex::Weapon& weapon) {
    switch (level) {
        case 1:
            // Comes first because it creates the entry when the list is empty; after AddPoint it
            // would merely replace that entry, leaving one point instead of two.
            FirstPointToMuzzle(weapon);
            AddPoint(weapon);
            weapon.shootPointDelay = 0.06f;
            break;
        case 2:
            AddPoint(weapon);
            weapon.shootPointDelay = 0.05f;
            break;
        case 3:
            AddPoint(weapon);
            weapon.shootPointDelay = 0.04f;
            break;
        case 4:
            AddPoint(weapon);
            break;
        case 5:
            AddPoint(weapon);
            break;
        case 6:
            AddPoint(weapon, 3);
            weapon.shootPointDelay = 0.03f;
            break;
        default:
            break;
    }
}

const char* HanderGatling::ShootCue() const {
    return KeyAudio::Weapon2Shootb;
}

float HanderGatling::BeforeDamageWrite(Corvex::Weapon& /*weapon*/) {
    // The weapon itself is untouched, so no once-only flag is needed.
    return CombinationMade(kCombination) ? kCombinationDamage : 1;
}
