#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class PopupOpenChest;

// One animated chest of the reveal: it scales in, bursts open and shows the item it gave, then
// hands on to the next chest of a multi opening or shows the popup's buttons.
class ChestFxItem : public rs::Component {
    RS_COMPONENT(ChestFxItem, rs::Component)
public:
    static constexpr float kChestIn = 0.3f;
    static constexpr float kChestScale = 0.6f;
    static constexpr float kLoad = 0.9f;
    static constexpr float kOpen = 2.0f;
    static constexpr float kTakeAway = 0.5f;
    static constexpr float kTitleDelay = 0.15f;

    rs::Ref<PopupOpenChest> Parrent;
    int ChestID = 0;
    bool IsMulti = false;
    bool IsKipped = false;
    rs::Ref<rs::UiImage> ChestImage;
    std::string vipChestSprite = "chest_vip";
    std::string NomalChestSprite = "chest_nomal";
    MyIten _myIten;
    int ItemRality = 0;
    rs::Ref<rs::GameObject> ChestObject;
    rs::Ref<rs::GameObject> itemObj;
    rs::Ref<rs::GameObject> FxLoadNomal;
    rs::Ref<rs::GameObject> FxLoadEpic;
    rs::Ref<rs::GameObject> OpenFx;
    rs::Ref<rs::GameObject> OpenFxEpic;
    rs::Ref<rs::GameObject> TextTitleObj;
    rs::Ref<rs::Text> TextName;
    rs::Ref<rs::Text> TextRality;
    rs::Ref<rs::UiImage> TypeItemImage;
    rs::Ref<rs::UiImage> ItemFrame;
    rs::Ref<rs::UiImage> ItemThump;
    float EndTimmer = 2.5f;
    RS_FIELDS(RS_F(Parrent), RS_F(ChestID), RS_F(IsMulti), RS_F(IsKipped), RS_F(ChestImage), RS_F(vipChestSprite),
              RS_F(NomalChestSprite), RS_F(ItemRality), RS_F(ChestObject), RS_F(itemObj), RS_F(FxLoadNomal),
              RS_F(FxLoadEpic), RS_F(OpenFx), RS_F(OpenFxEpic), RS_F(TextTitleObj), RS_F(TextName), RS_F(TextRality),
              RS_F(TypeItemImage), RS_F(ItemFrame), RS_F(ItemThump), RS_F(EndTimmer))

    // Sets what the chest will show: its item, rarity and the gold or the normal picture.
    void Fill(const MyIten& item, int rarity, bool gold);
    void StartEffect();
    // Shrinks the item and title away, then the chest is destroyed.
    void TakeAway();

private:
    rs::Routine Effect();
};
