/*
 * Gives access to the authored perks, either as shared originals or as separate copies. When the
 * load fails both routes yield an empty list, so callers can loop without a check.
 */
#include "progression/Perk_DB.h"

#include "platform/data/Assets.h"

namespace Corvex {

Perk_DB* Perk_DB::LoadDB() {
    return rs::Assets::Load<Perk_DB>(kPath);
}

std::vector<Perk>& Perk_DB::Load() {
    if (Perk_DB* db = LoadDB()) {
        return db->perkList;
    }
    static std::vector<Perk> none;
    none.clear();
    return none;
}

std::vector<Perk> Perk_DB::LoadClone() {
    std::vector<Perk> clones;
    for (const Perk& perk : Load()) {
        clones.push_back(perk.Clone());
    }
    return clones;
}

}  // namespace Corvex
