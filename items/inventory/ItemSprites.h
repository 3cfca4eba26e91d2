#pragma once

#include <string>

#include "core/services/ItemEnums.h"

struct MyIten;

// The interface-atlas sprites of the item screens: the catalogue names its pictures by path, and
// an entry whose picture the atlas lacks shows its type's picture instead of an empty square.
class ItemSprites {
public:
    static std::string Picture(const MyIten& item);
    static std::string TypeIcon(const MyIten& item);
    // The upgrade resource of an item type ("resgun" .. "resaccelerator"); icon 0 out of range.
    static std::string ResourceIcon(int itemType);
    static std::string TypeName(EItemType type);
    // The rarity frame: frame 0 for a rarity outside 0 to 5.
    static std::string Frame(int rarity);
};
