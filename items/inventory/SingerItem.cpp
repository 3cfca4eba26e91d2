/*
 * Fills one inventory tile from an item's data and turns its taps into events. Show stores the
 * order id in InventoryID and OnClickItem later sends that id, so Show must run before a tap can
 * name the right record. IsMergeScrene picks which of the two events goes out.
 */
#include "items/inventory/SingerItem.h"

#include "core/services/MyEventManager.h"
#include "items/inventory/ItemSprites.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(SingerItem);

void SingerItem::Awake() {
    Instance = this;
    if (auto* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &SingerItem::OnClickItem);
    }
}

bool SingerItem::IsSpecialSet(const MyIten& item) {
    return item.TypeUnique == 6 || item.TypeUnique == 7;
}

std::string SingerItem::LevelLabel(int level) {
    return "Lv." + std::to_string(level);
}

std::string SingerItem::FrameSprite(int rarity) const {
    if (Spriteframe.empty()) {
        return ItemSprites::Frame(rarity);
    }
    // With six frames, rarity 5 gives the last one, while 6 or -1 falls back to frame 0.
    const bool known = rarity >= 0 && rarity < static_cast<int>(Spriteframe.size());
    return Spriteframe[known ? static_cast<size_t>(rarity) : 0];
}

void SingerItem::Show(const MyIten& item, int orderId, int level, int rarity) {
    // Keeps a pointer, not a copy, so the entry must outlive the tile.
    _MyIten = &item;
    MyDataListID = item.IdInMyGameData;
    InventoryID = orderId;
    IsSs = IsSpecialSet(item);
    if (ImageThump) {
        ImageThump->SetSprite(ItemSprites::Picture(item));
    }
    if (ItemType) {
        ItemType->SetSprite(ItemSprites::TypeIcon(item));
    }
    if (LevelItem) {
        LevelItem->text = LevelLabel(level);
    }
    if (Imageframe) {
        Imageframe->SetSprite(FrameSprite(rarity));
    }
    if (SSImageObject) {
        SSImageObject->SetActive(IsSs);
    }
    if (UsedObj) {
        // A caller that shows an item in use must switch the mark on after this call.
        UsedObj->SetActive(false);
    }
}

void SingerItem::OnClickItem() {
    if (IsMergeScrene) {
        MyEventManager::OnClickSelectMerge(InventoryID);
    } else {
        MyEventManager::OnClickItemDetail(InventoryID);
    }
}
