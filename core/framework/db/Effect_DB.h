#pragma once

#include <optional>
#include <vector>

#include "core/framework/db/Effect.h"
#include "platform/runtime/Fields.h"

namespace Corvex {

// The authored effects ("DB_Corvex/EffectDB"), loaded on first use and kept for the process.
// Load hands out the shared originals; whoever changes an effect works on a clone.
class Effect_DB {
    RS_RECORD(Effect_DB)
public:
    static constexpr const char* kPath = "DB_Corvex/EffectDB";

    std::vector<Effect> effectList;
    RS_FIELDS(RS_F(effectList))

    // The loaded database, or none when its asset is missing or malformed (the next call tries again).
    static Effect_DB* Init();
    static Effect_DB* LoadDB();
    static std::vector<Effect>& Load();
    static std::vector<Effect> LoadClone();
    // The position of the first effect with that ID, or -1.
    static int GetEffectIndex(int ID);
    // A clone of the effect at that position, or none outside the list.
    static std::optional<Effect> CloneItem(int index);
};

}  // namespace Corvex
