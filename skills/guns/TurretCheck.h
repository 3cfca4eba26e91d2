#pragma once

#include <cstddef>

class DataCheckReport;

namespace rs {
class GameObject;
}

// The rules of the equipment's auto-aim turret: the start shield carries a NewAutoArm on a
// trigger volume, and every enemy template is tagged "Enemy", the tag the turret aims at.
class TurretCheck {
public:
    static constexpr const char* kScene = "Scenes/MainGame";
    static constexpr const char* kTurretRule =
        "the start shield carries its turret (NewAutoArm on a trigger volume)";
    static constexpr const char* kTagRule = "enemy templates are tagged \"Enemy\", so turrets aim at them";

    static void Check(DataCheckReport& report);

private:
    // NewAutoArm components on trigger volumes at or under the object.
    static size_t Turrets(const rs::GameObject& object);
    static size_t CheckShield(DataCheckReport& report);
    static void CheckTags(DataCheckReport& report, size_t& tagged, size_t& enemies);
};
