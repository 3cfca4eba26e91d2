/*
 * Holds the widgets of one chapter card, which StartMenu::BuildCard fills after instantiating the
 * prefab, and sends presses back to that menu.
 */
#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The chapter card: number and name, picture, lock, the three rewards and the button that
// collects the rewards waiting in earlier chapters.
class ButtonChapter : public rs::Component {
    RS_COMPONENT(ButtonChapter, rs::Component)
public:
    rs::Ref<rs::UiImage> ImageChapter;
    rs::Ref<rs::GameObject> Parrent;  // the StartMenu object
    rs::Ref<rs::GameObject> LockItem;
    rs::Ref<rs::Text> ChapterTxt;
    // Counted from 1. BuildCard overwrites it with the chapter number it has clamped to the table.
    int CurrentChapter = 1;
    // Parent of the reward items; StartMenu::ResetListReward deletes every child here before it
    // refills the row.
    rs::Ref<rs::RectTransform> ListrewardPos;
    rs::Ref<rs::GameObject> MaskEffect;
    rs::Ref<rs::UiImage> FrameBg;
    // Frame picture of an unlocked chapter; LockSprite is used while the number is above the
    // profile's LastUnlockChapter.
    std::string ActiveSprite = "card_active";
    std::string LockSprite = "card_locked";
    rs::Ref<rs::GameObject> WarpChapterReward;
    rs::Ref<rs::Button> BtnPreReward;
    rs::Ref<rs::Text> TxtPreReward1;
    rs::Ref<rs::Text> TxtPreReward2;
    rs::Ref<rs::Text> TxtPreReward3;
    RS_FIELDS(RS_F(ImageChapter), RS_F(Parrent), RS_F(LockItem), RS_F(ChapterTxt), RS_F(CurrentChapter),
              RS_F(ListrewardPos), RS_F(MaskEffect), RS_F(FrameBg), RS_F(ActiveSprite), RS_F(LockSprite),
              RS_F(WarpChapterReward), RS_F(BtnPreReward), RS_F(TxtPreReward1), RS_F(TxtPreReward2),
              RS_F(TxtPreReward3))

    void PreRewardClick();
    void ChapterClick();

protected:
    void Start() override;
};
