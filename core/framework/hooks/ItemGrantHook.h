#pragma once

namespace Corvex {

// The menu's item service (MyItemManager) as far as a grant of a won item needs it: a new
// level-1 record of the catalogue number at the rarity. Without one nothing can be granted.
class ItemGrantHook {
public:
    virtual ~ItemGrantHook() = default;
    virtual void AddItemToList(int /*ItemUniqueID*/, int /*rarity*/) {}
};

}  // namespace Corvex
