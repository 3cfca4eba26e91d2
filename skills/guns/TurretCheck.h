#pragma once

#include <cstddef>
#include <string>

class DataCheckReport;

namespace rs {
class GameObject;
}

// The rules of the equipment's auto-aim turret: the start shield carries a NewAutoArm on a
// trigger volume, the shield's volumes sit on the trigger layer (shots meet every other layer and
// would burst at the muzzle), and every enemy template is tagged "Enemy", the tag the turret aims at.
class TurretCheck {
public:
    static constexpr const char* kScene = "Scenes/MainGame";
    static constexpr const char* kTurretRule =
        "the start shield carries its turret (NewAutoArm on a trigger volume)";
    static constexpr const char* kLayerRule =
        "the start shield and its turret sit on the trigger layer, which shots pass";
    static constexpr const char* kTagRule = "enemy templates are tagged \"Enemy\", so turrets aim at them";

    static void Check(DataCheckReport& report);

private:
    // NewAutoArm components on trigger volumes at or under the object.
    static size_t Turrets(const rs::GameObject& object);
    static size_t CheckShield(DataCheckReport& report);
    // Every volume at or under the shield on the trigger layer, so the main gun's shells pass it.
    static void CheckLayers(const rs::GameObject& object, const std::string& file, DataCheckReport& report);
    static void CheckTags(DataCheckReport& report, size_t& tagged, size_t& enemies);
};
