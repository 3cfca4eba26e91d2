/*
 * Holds what one ladder row shows and remembers. NoelPanelControl fills the fields after
 * instantiating the row prefab, and a click sends NoelOrderID and IsAvaliable back to that panel.
 */
#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

class NoelPanelControl;

// One row of the seasonal tree ladder: its threshold, its reward's look, and a collect button
// that hands the row's rung to the panel.
class NoelGiftItem : public rs::Component {
    RS_COMPONENT(NoelGiftItem, rs::Component)
public:
    rs::Ref<NoelPanelControl> Parrent;
    int NoelOrderID = 0;
    int NoelItemID = 0;
    int ItemScore = 0;
    // Set when the panel builds the row, from the trees held at that moment; trees gained later
    // count after the rows are built again.
    bool IsAvaliable = false;
    rs::Ref<rs::Text> NoelScoreTxt;
    std::string NomalBtnSprite = "button";
    std::string NoneBtnSprite = "slot";
    rs::Ref<rs::GameObject> CurrentLine;
    rs::Ref<rs::Button> BuyNoelBtn;
    rs::Ref<rs::GameObject> CompleteObj;
    rs::Ref<rs::UiImage> BgThump;
    rs::Ref<rs::UiImage> ImgItemThump;
    rs::Ref<rs::UiImage> ImgTHump;
    rs::Ref<rs::Text> ValueText;
    RS_FIELDS(RS_F(Parrent), RS_F(NoelOrderID), RS_F(NoelItemID), RS_F(ItemScore), RS_F(IsAvaliable),
              RS_F(NoelScoreTxt), RS_F(NomalBtnSprite), RS_F(NoneBtnSprite), RS_F(CurrentLine),
              RS_F(BuyNoelBtn), RS_F(CompleteObj), RS_F(BgThump), RS_F(ImgItemThump), RS_F(ImgTHump),
              RS_F(ValueText))

    void BtnClick();

protected:
    void Start() override;

private:
    // Keeps a repeated Start from adding a second click handler.
    bool bound_ = false;
};
