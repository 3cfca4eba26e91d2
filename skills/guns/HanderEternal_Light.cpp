/*
 * Gives the shared gun loop this gun's multipliers, level edits and sound cue; with no combination
 * override, its damage factor stays 1.
 */
#include "skills/guns/HanderEternal_Light.h"

#include <array>

#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HanderEternal_Light);

float HanderEternal_Light::LevelMultiplier(int level) const {
    static constexpr std::array<float, GameSkill::kMaxLevel> kByLevel{1, 1.5f, 2, 2.5f, 3, 4};
    return kByLevel[static_cast<size_t>(level - 1)];
}

// Points pile up across levels: a weapon that starts with one has two from level 2 and three from
// level 6.
void HanderEternal_Light::EditWeapon(int level, Corvex::Weapon& weapon) {
    switch (level) {
        case 1:
            FirstPointToMuzzle(weapon);
            break;
        case 2:
            AddPoint(weapon);
            weapon.shootPointDelay = 0.1f;
            break;
        case 6:
            AddPoint(weapon);
            break;
        default:
            break;
    }
}

const char* HanderEternal_Light::ShootCue() const {
    return KeyAudio::Weapon7Shoot;
}
