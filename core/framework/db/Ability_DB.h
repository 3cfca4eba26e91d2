#pragma once

#include <optional>
#include <vector>

#include "core/framework/db/Ability.h"
#include "platform/runtime/Fields.h"

namespace Corvex {

// The authored abilities ("DB_Corvex/AbilityDB"), loaded on first use and kept for the process.
// Load hands out the shared originals; whoever holds or launches an ability works on a clone.
class Ability_DB {
    RS_RECORD(Ability_DB)
public:
    static constexpr const char* kPath = "DB_Corvex/AbilityDB";

    std::vector<Ability> abilityList;
    RS_FIELDS(RS_F(abilityList))

    // The loaded database, or none when its asset is missing or malformed (the next call tries again).
    static Ability_DB* Init();
    static Ability_DB* LoadDB();
    static std::vector<Ability>& Load();
    static std::vector<Ability> LoadClone();
    // The position of the first ability with that ID, or -1.
    static int GetAbilityIndex(int ID);
    // A clone of the first ability with that ID, or none.
    static std::optional<Ability> CloneItem(int ID);
};

}  // namespace Corvex
