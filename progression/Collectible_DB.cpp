/*
 * Looks up pickup templates by ID: GetPrefab scans the list that Load returns, and a failed load
 * yields an empty list, so it reads as no match rather than an error.
 */
#include "progression/Collectible_DB.h"

#include "platform/data/Assets.h"

namespace Corvex {

Collectible_DB* Collectible_DB::LoadDB() {
    return rs::Assets::Load<Collectible_DB>(kPath);
}

std::vector<rs::Ref<Collectible>>& Collectible_DB::Load() {
    if (Collectible_DB* db = LoadDB()) {
        return db->collectibleList;
    }
    static std::vector<rs::Ref<Collectible>> none;
    // Callers get a writable reference, so anything added to the fallback is dropped before it is
    // handed out again.
    none.clear();
    return none;
}

Collectible* Collectible_DB::GetPrefab(int ID) {
    for (const rs::Ref<Collectible>& item : Load()) {
        if (item && item->ID == ID) {
            return item.get();
        }
    }
    return nullptr;
}

}  // namespace Corvex
