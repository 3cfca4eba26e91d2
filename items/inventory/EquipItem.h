#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One equipped slot beside the tank preview, one per item type: the equipped item's picture,
// level and frame, and an arrow while at least one level of it is affordable. A tap opens its
// details.
class EquipItem : public rs::Component {
    RS_COMPONENT(EquipItem, rs::Component)
public:
    static inline rs::Ref<EquipItem> Instance;
    int InventoryID = 0;
    rs::Ref<rs::UiImage> ImageThump;
    rs::Ref<rs::GameObject> SSimage;
    rs::Ref<rs::UiImage> ItemType;
    rs::Ref<rs::Text> LevelItem;
    rs::Ref<rs::GameObject> UpgradeImage;
    rs::Ref<rs::UiImage> Imageframe;
    std::vector<std::string> Spriteframe;
    RS_FIELDS(RS_F(InventoryID), RS_F(ImageThump), RS_F(SSimage), RS_F(ItemType), RS_F(LevelItem),
              RS_F(UpgradeImage), RS_F(Imageframe), RS_F(Spriteframe))

    void Show(const MyIten& item, int orderId, int level, int rarity, bool upgradable);
    void OnClickItem();

protected:
    void Awake() override;
};
