/*
 * Picks sprite names for the item screens: a catalogue picture wins if the atlas holds it,
 * otherwise the name is derived from the item type, and rarity frames come from a table of their
 * own.
 */
#include "items/inventory/ItemSprites.h"

#include <array>

#include "core/services/MyIten.h"
#include "platform/ui/SpriteAtlas.h"

namespace {

constexpr std::array<const char*, 6> kTypeNames = {"Weapon", "Core",   "Gear",
                                                   "Shield", "Energy", "Accelerator"};
constexpr std::array<const char*, 6> kResources = {"resgun",    "rescore",   "resgear",
                                                   "resshield", "resenergy", "resaccelerator"};
constexpr std::array<const char*, 6> kFrames = {"frame_NOMAL",     "frame_GOOD",   "frame_EPIC",
                                                "frame_LEGENDARY", "frame_MYTHIC", "frame_DIVINE"};

// The bound 6 must match the length of all three tables; anything outside, such as -1 or 6, maps
// to entry 0.
size_t InRange(int index) {
    return index >= 0 && index < 6 ? static_cast<size_t>(index) : 0;
}

}  // namespace

std::string ItemSprites::TypeName(EItemType type) {
    return kTypeNames[InRange(static_cast<int>(type))];
}

std::string ItemSprites::Picture(const MyIten& item) {
    if (rs::SpriteAtlas::Find(item.ImageThump) != nullptr) {
        return item.ImageThump;
    }
    // Type index 1 gives "item_Core"; the atlas is not asked about this name.
    return "item_" + TypeName(item.ItemType);
}

std::string ItemSprites::TypeIcon(const MyIten& item) {
    if (rs::SpriteAtlas::Find(item.ImageType) != nullptr) {
        return item.ImageType;
    }
    return ResourceIcon(static_cast<int>(item.ItemType));
}

std::string ItemSprites::ResourceIcon(int itemType) {
    return kResources[InRange(itemType)];
}

std::string ItemSprites::Frame(int rarity) {
    return kFrames[InRange(rarity)];
}
