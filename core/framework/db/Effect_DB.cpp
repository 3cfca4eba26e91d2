/*
 * Fetches the effect list from the asset store and serves it as shared originals, positions or
 * clones. An unavailable database looks like an empty list to the lookups.
 */
#include "core/framework/db/Effect_DB.h"

#include "platform/data/Assets.h"

namespace Corvex {

Effect_DB* Effect_DB::LoadDB() {
    return rs::Assets::Load<Effect_DB>(kPath);
}

// The asset store keeps the loaded record for the process, so asking it again costs a lookup only.
Effect_DB* Effect_DB::Init() {
    return LoadDB();
}

std::vector<Effect>& Effect_DB::Load() {
    if (Effect_DB* db = Init()) {
        return db->effectList;
    }
    static std::vector<Effect> none;
    none.clear();
    return none;
}

std::vector<Effect> Effect_DB::LoadClone() {
    std::vector<Effect> clones;
    for (const Effect& effect : Load()) {
        clones.push_back(effect.Clone());
    }
    return clones;
}

int Effect_DB::GetEffectIndex(int ID) {
    const std::vector<Effect>& list = Load();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].ID == ID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Takes a list position, not an ID, so an ID goes through GetEffectIndex first. Its -1 for an
// unknown ID can be passed straight in and gives none.
std::optional<Effect> Effect_DB::CloneItem(int index) {
    const std::vector<Effect>& list = Load();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return std::nullopt;
    }
    return list[static_cast<size_t>(index)].Clone();
}

}  // namespace Corvex
