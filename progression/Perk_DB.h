#pragma once

#include <vector>

#include "platform/runtime/Fields.h"
#include "progression/Perk.h"

namespace Corvex {

// The authored perks ("DB_Corvex/PerkDB"), loaded on first use and kept for the process. Load hands
// out the shared originals; each perk store works on clones.
class Perk_DB {
    RS_RECORD(Perk_DB)
public:
    static constexpr const char* kPath = "DB_Corvex/PerkDB";

    std::vector<Perk> perkList;
    RS_FIELDS(RS_F(perkList))

    // The loaded database, or none when its asset is missing or malformed (the next call tries again).
    static Perk_DB* LoadDB();
    static std::vector<Perk>& Load();
    static std::vector<Perk> LoadClone();
};

}  // namespace Corvex
