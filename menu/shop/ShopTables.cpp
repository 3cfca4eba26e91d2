/*
 * Loads the shop's id lists and turns ids into catalogue entries by linear search. Entries
 * searches from the front and LastEntry from the back, so they differ only for an id the catalogue
 * holds more than once.
 */
#include "menu/shop/ShopTables.h"

#include <algorithm>

#include "platform/data/Assets.h"

const ShopTables* ShopTables::Load() {
    return rs::Assets::Load<ShopTables>(kPath);
}

// Entries are copied, and an id listed twice gives two copies.
std::vector<MyIten> ShopTables::Entries(const std::vector<int>& ids, const std::vector<MyIten>& catalogue) {
    std::vector<MyIten> entries;
    for (const int id : ids) {
        const auto found = std::find_if(catalogue.begin(), catalogue.end(),
                                        [id](const MyIten& entry) { return entry.ItemUniqueID == id; });
        if (found != catalogue.end()) {
            entries.push_back(*found);
        }
    }
    return entries;
}

// The result points into the catalogue, so it is valid only while that vector lives unchanged.
const MyIten* ShopTables::LastEntry(int id, const std::vector<MyIten>& catalogue) {
    const auto found = std::find_if(catalogue.rbegin(), catalogue.rend(),
                                    [id](const MyIten& entry) { return entry.ItemUniqueID == id; });
    return found != catalogue.rend() ? &*found : nullptr;
}
