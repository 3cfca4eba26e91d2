#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One tile of the login calendar: its day, picture and amount, and its look as not yet open,
// collectable (glowing) or collected (ticked). Pressing it asks the calendar.
class DailyGiftItem : public rs::Component {
    RS_COMPONENT(DailyGiftItem, rs::Component)
public:
    static constexpr int kClosed = 0;
    static constexpr int kCollectable = 1;
    static constexpr int kCollected = 2;

    rs::Ref<rs::GameObject> parrent;  // the calendar object
    int IDBtn = 0;
    int BtnStatusID = kClosed;
    rs::Ref<rs::UiImage> imageThumpItem;
    rs::Ref<rs::UiImage> BigThumpItem;
    rs::Ref<rs::UiImage> BgItem;
    std::string NomalSprite = "reward_frame_0";
    std::string ActiveSprite = "reward_frame_1";
    std::string RedSprite = "reward_frame_3";
    std::string CollectSprite = "reward_frame_2";
    rs::Ref<rs::GameObject> ActiveImage;  // the glow of a collectable tile
    rs::Ref<rs::GameObject> checkObject;  // the tick
    rs::Ref<rs::Text> ValueTxt;
    rs::Ref<rs::Text> DayTxt;
    std::string DayTerm = "Txt_DailyDay";  // the day's text, with the parameter "DayNum"
    RS_FIELDS(RS_F(parrent), RS_F(IDBtn), RS_F(BtnStatusID), RS_F(imageThumpItem), RS_F(BigThumpItem),
              RS_F(BgItem), RS_F(NomalSprite), RS_F(ActiveSprite), RS_F(RedSprite), RS_F(CollectSprite),
              RS_F(ActiveImage), RS_F(checkObject), RS_F(ValueTxt), RS_F(DayTxt), RS_F(DayTerm))

    void ItemClick();

protected:
    void Awake() override;
};
