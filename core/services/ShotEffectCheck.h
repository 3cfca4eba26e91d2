#pragma once

#include <string>

#include "core/services/DataCheckReport.h"

namespace Corvex {
class ShootObject;
}
namespace rs {
class GameObject;
}

// The rule of the shots' pooled effects: a muzzle or hit effect goes back to the pool by itself
// (an UnspawnObject with a time) unless its shot returns it after a set time; one that never does
// stays in play, and a long run slows as they pile up.
class ShotEffectCheck {
public:
    static constexpr const char* kFolder = "Prefab_Corvex/Effects/";
    static constexpr const char* kRule = "a shot's hit and muzzle effects return themselves to the pool";

    static void Check(DataCheckReport& report);

private:
    // True when the effect returns; otherwise the shot's member is reported.
    static bool CheckEffect(const Corvex::ShootObject& shot, const std::string& file, const char* field,
                            const char* flag, const rs::GameObject* effect, bool returnedByShot,
                            DataCheckReport& report);
};
