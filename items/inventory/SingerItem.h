#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One item tile of the inventory grid and of the merge screen: picture, type icon, level, rarity
// frame, in-use mark and the badge of the top chest pools. A tap asks for the item's detail, or
// on the merge screen selects it.
class SingerItem : public rs::Component {
    RS_COMPONENT(SingerItem, rs::Component)
public:
    static inline SingerItem* Instance = nullptr;  // the tile created last

    MyIten _MyIten;
    int MyDataListID = 0;
    int InventoryID = 0;
    rs::Ref<rs::UiImage> ImageThump;
    rs::Ref<rs::UiImage> ItemType;
    rs::Ref<rs::Text> LevelItem;
    rs::Ref<rs::GameObject> UsedObj;
    rs::Ref<rs::UiImage> Imageframe;
    std::vector<std::string> Spriteframe;  // atlas names of the six rarity frames
    rs::Ref<rs::GameObject> SSImageObject;
    bool IsSs = false;
    bool IsMergeScrene = false;
    RS_FIELDS(RS_F(_MyIten), RS_F(MyDataListID), RS_F(InventoryID), RS_F(ImageThump), RS_F(ItemType),
              RS_F(LevelItem), RS_F(UsedObj), RS_F(Imageframe), RS_F(Spriteframe), RS_F(SSImageObject),
              RS_F(IsSs), RS_F(IsMergeScrene))

    void OnClickItem();

protected:
    void Awake() override;
    void OnDestroy() override;
};
