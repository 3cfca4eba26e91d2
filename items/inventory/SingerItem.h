#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One tile of the inventory grid (and of the merge screen): an owned item's picture, type icon,
// level, rarity frame and special-set badge. A tap opens the item's details, or selects it for a
// merge on the merge screen.
class SingerItem : public rs::Component {
    RS_COMPONENT(SingerItem, rs::Component)
public:
    static inline rs::Ref<SingerItem> Instance;  // the tile made last
    const MyIten* _MyIten = nullptr;             // the catalogue's entry, held by the game database
    int MyDataListID = 0;
    int InventoryID = 0;  // order id of the tile's record
    rs::Ref<rs::UiImage> ImageThump;
    rs::Ref<rs::UiImage> ItemType;
    rs::Ref<rs::Text> LevelItem;
    rs::Ref<rs::GameObject> UsedObj;
    rs::Ref<rs::UiImage> Imageframe;
    std::vector<std::string> Spriteframe;  // the six rarity frames, by rarity
    rs::Ref<rs::GameObject> SSImageObject;
    bool IsSs = false;
    bool IsMergeScrene = false;
    RS_FIELDS(RS_F(MyDataListID), RS_F(InventoryID), RS_F(ImageThump), RS_F(ItemType), RS_F(LevelItem),
              RS_F(UsedObj), RS_F(Imageframe), RS_F(Spriteframe), RS_F(SSImageObject), RS_F(IsSs),
              RS_F(IsMergeScrene))

    // The catalogue pools 6 and 7 are the two special sets that carry the badge.
    static bool IsSpecialSet(const MyIten& item);
    static std::string LevelLabel(int level);
    // Shows an owned item: its entry, order id, level and rarity; the in-use mark off.
    void Show(const MyIten& item, int orderId, int level, int rarity);
    // The rarity frame of this tile's frame list; frame 0 for any other rarity.
    std::string FrameSprite(int rarity) const;
    void OnClickItem();

protected:
    void Awake() override;
};
