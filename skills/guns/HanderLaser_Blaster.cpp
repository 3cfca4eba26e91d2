/*
 * Gives the shared gun loop the Laser Blaster's multipliers, range edits and sound cue.
 */
#include "skills/guns/HanderLaser_Blaster.h"

#include <array>

#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HanderLaser_Blaster);

float HanderLaser_Blaster::LevelMultiplier(int level) const {
    static constexpr std::array<float, GameSkill::kMaxLevel> kByLevel{1, 1.5f, 2, 2.5f, 3, 4};
    return kByLevel[static_cast<size_t>(level - 1)];
}

void HanderLaser_Blaster::EditWeapon(int level, Corvex::Weapon& weapon) {
    switch (level) {
        case 1:
            FirstPointToMuzzle(weapon);
            break;
        case 2:
            // Builds on the current range; together with level 4 the gain is 1.2 * 1.3, or 1.56
            // times.
            weapon.range *= 1.2f;
            break;
        case 4:
            weapon.range *= 1.3f;
            break;
        case 6:
            // Replaces the range instead of scaling it, so the earlier gains drop out.
            weapon.range = 30;
            break;
        default:
            break;
    }
}

const char* HanderLaser_Blaster::ShootCue() const {
    return KeyAudio::Weapon4Shoot;
}
