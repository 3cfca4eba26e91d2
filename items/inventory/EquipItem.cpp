/*
 * Fills one equipped-item slot and reports its taps: Show writes the item's look and remembers its
 * order id, which OnClickItem later sends as the item whose details to open. Parts that are not
 * assigned are skipped.
 */
#include "items/inventory/EquipItem.h"

#include "core/services/MyEventManager.h"
#include "items/inventory/ItemSprites.h"
#include "items/inventory/SingerItem.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(EquipItem);

void EquipItem::Awake() {
    Instance = this;
    if (auto* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &EquipItem::OnClickItem);
    }
}

void EquipItem::Show(const MyIten& item, int orderId, int level, int rarity, bool upgradable) {
    InventoryID = orderId;
    if (ImageThump) {
        ImageThump->SetSprite(ItemSprites::Picture(item));
    }
    if (ItemType) {
        ItemType->SetSprite(ItemSprites::TypeIcon(item));
    }
    if (LevelItem) {
        LevelItem->text = SingerItem::LevelLabel(level);
    }
    if (Imageframe) {
        // With 4 entries in Spriteframe, rarity 3 uses the last one, while 4 or -1 falls back to
        // the shared frame.
        const bool known = rarity >= 0 && rarity < static_cast<int>(Spriteframe.size());
        Imageframe->SetSprite(known ? Spriteframe[static_cast<size_t>(rarity)] : ItemSprites::Frame(rarity));
    }
    if (SSimage) {
        SSimage->SetActive(SingerItem::IsSpecialSet(item));
    }
    if (UpgradeImage) {
        UpgradeImage->SetActive(upgradable);
    }
}

void EquipItem::OnClickItem() {
    MyEventManager::OnClickItemDetail(InventoryID);
}
