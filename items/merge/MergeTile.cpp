/*
 * Fills a tile from a catalogue item plus the order id, level and rarity passed by the caller, so
 * the frame can show a rarity of the caller's choosing. Show stores the identity on the tile first
 * and then sets each visible part, skipping parts the tile does not have.
 */
#include "items/merge/MergeTile.h"

#include <array>

#include "core/services/MyIten.h"
#include "items/inventory/SingerItem.h"

namespace {

// Indexed by the number of the item type, so the order of the names must follow that enum.
constexpr std::array<const char*, 6> kTypeIcons{"item_Weapon", "item_Core",   "item_Gear",
                                                "item_Shield", "item_Energy", "item_Accelerator"};

void SetAlphaOf(rs::UiImage* image, float alpha) {
    if (image != nullptr) {
        image->color.a = alpha;
    }
}

}  // namespace

bool MergeTile::IsTopPool(const MyIten& item) {
    return item.TypeUnique == 6 || item.TypeUnique == 7;
}

std::string MergeTile::TypeIconName(const MyIten& item) {
    const auto type = static_cast<size_t>(item.ItemType);
    // A negative type becomes a huge size_t in the cast, so this one comparison sends both -1 and
    // 6 to the first icon.
    return type < kTypeIcons.size() ? kTypeIcons[type] : kTypeIcons[0];
}

void MergeTile::Show(SingerItem& tile, const MyIten& item, int orderId, int level, int rarity) {
    tile._MyIten = item;
    tile.MyDataListID = item.IdInMyGameData;
    tile.InventoryID = orderId;
    tile.IsSs = IsTopPool(item);
    ShowPicture(tile, item);
    ShowTypeIcon(tile, item);
    ShowFrame(tile, rarity);
    if (tile.LevelItem) {
        tile.LevelItem->text = kLevelPrefix + std::to_string(level);
    }
    if (tile.SSImageObject) {
        tile.SSImageObject->SetActive(tile.IsSs);
    }
}

void MergeTile::ShowFrame(SingerItem& tile, int rarity) {
    if (!tile.Imageframe) {
        return;
    }
    // A rarity outside the six frames shows the first one.
    const bool known = rarity >= 0 && rarity < static_cast<int>(tile.Spriteframe.size());
    if (!tile.Spriteframe.empty()) {
        tile.Imageframe->SetSprite(tile.Spriteframe[known ? static_cast<size_t>(rarity) : 0]);
    }
}

void MergeTile::ShowPicture(SingerItem& tile, const MyIten& item) {
    // SetSprite returning false is what triggers the fallback; the type icon below works the same
    // way.
    if (tile.ImageThump && !tile.ImageThump->SetSprite(item.ImageThump)) {
        tile.ImageThump->SetSprite(TypeIconName(item));
    }
}

void MergeTile::ShowTypeIcon(SingerItem& tile, const MyIten& item) {
    if (tile.ItemType && !tile.ItemType->SetSprite(item.ImageType)) {
        tile.ItemType->SetSprite(TypeIconName(item));
    }
}

// Changes the alpha alone and keeps the tint; the type icon and level text stay as they are.
void MergeTile::SetAlpha(SingerItem& tile, float alpha) {
    SetAlphaOf(tile.ImageThump.get(), alpha);
    SetAlphaOf(tile.Imageframe.get(), alpha);
}
