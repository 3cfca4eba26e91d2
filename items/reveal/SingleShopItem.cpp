/*
 * Fills a result row's widgets from an item and its rarity, skipping those that are not set.
 */
#include "items/reveal/SingleShopItem.h"

#include "items/inventory/ItemSprites.h"
#include "items/reveal/RarityColour.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SingleShopItem);

void SingleShopItem::Show(const MyIten& item, int rarity) {
    _myIten = item;
    if (ThumpItem) {
        ThumpItem->SetSprite(ItemSprites::Picture(item));
    }
    if (TypeImage) {
        TypeImage->SetSprite(ItemSprites::TypeIcon(item));
    }
    if (FrameItem) {
        FrameItem->SetSprite(ItemSprites::Frame(rarity));
    }
    if (TextRalityName) {
        // Name and rarity share one text, so the colour set next tints both lines.
        TextRalityName->text = item.Name + "\n" + RarityColour::ValueName(rarity);
        TextRalityName->color = RarityColour::Of(rarity);
    }
}
