/*
 * Fetches the ability list from the asset store and serves it as shared originals, positions or
 * clones. Lookups go through Load, which yields an empty list when the database is unavailable, so
 * they need no null check.
 */
#include "core/framework/db/Ability_DB.h"

#include "platform/data/Assets.h"

namespace Corvex {

Ability_DB* Ability_DB::LoadDB() {
    return rs::Assets::Load<Ability_DB>(kPath);
}

// The asset store keeps the loaded record for the process, so asking it again costs a lookup only.
Ability_DB* Ability_DB::Init() {
    return LoadDB();
}

std::vector<Ability>& Ability_DB::Load() {
    if (Ability_DB* db = Init()) {
        return db->abilityList;
    }
    // Static, so the returned reference stays valid after the call; cleared each time because a
    // caller could have added entries through it.
    static std::vector<Ability> none;
    none.clear();
    return none;
}

std::vector<Ability> Ability_DB::LoadClone() {
    std::vector<Ability> clones;
    for (const Ability& ability : Load()) {
        clones.push_back(ability.Clone());
    }
    return clones;
}

int Ability_DB::GetAbilityIndex(int ID) {
    const std::vector<Ability>& list = Load();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].ID == ID) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<Ability> Ability_DB::CloneItem(int ID) {
    const int index = GetAbilityIndex(ID);
    if (index < 0) {
        return std::nullopt;
    }
    return Load()[static_cast<size_t>(index)].Clone();
}

}  // namespace Corvex
