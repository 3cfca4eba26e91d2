#pragma once

#include <vector>

#include "platform/runtime/Fields.h"
#include "platform/runtime/Ref.h"
#include "progression/Collectible.h"

namespace Corvex {

// The authored pickup templates ("DB_Corvex/CollectibleDB"), loaded on first use and kept for the
// process.
class Collectible_DB {
    RS_RECORD(Collectible_DB)
public:
    static constexpr const char* kPath = "DB_Corvex/CollectibleDB";

    std::vector<rs::Ref<Collectible>> collectibleList;
    RS_FIELDS(RS_F(collectibleList))

    // The loaded database, or none when its asset is missing or malformed.
    static Collectible_DB* LoadDB();
    static std::vector<rs::Ref<Collectible>>& Load();
    // The first template with that ID, or none.
    static Collectible* GetPrefab(int ID);
};

}  // namespace Corvex
