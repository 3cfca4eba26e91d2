#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One row of the task board: the task's text, target, progress bar, reward and collect button.
class ListTaskItem : public rs::Component {
    RS_COMPONENT(ListTaskItem, rs::Component)
public:
    int BtnID = 0;             // the task's position on the board
    bool IsDailyTask = false;  // a daily row's collect does nothing
    rs::Ref<rs::GameObject> Parrent;
    rs::Ref<rs::Button> BtnCollect;
    rs::Ref<rs::UiImage> SlideProgess;
    rs::Ref<rs::Text> TaskDetail;
    rs::Ref<rs::Text> TargetTxt;
    rs::Ref<rs::Text> TxtProgess;
    rs::Ref<rs::UiImage> IconThumpReward;
    rs::Ref<rs::Text> RewardTxt;
    RS_FIELDS(RS_F(BtnID), RS_F(IsDailyTask), RS_F(Parrent), RS_F(BtnCollect), RS_F(SlideProgess),
              RS_F(TaskDetail), RS_F(TargetTxt), RS_F(TxtProgess), RS_F(IconThumpReward), RS_F(RewardTxt))

    void CollectClick();

protected:
    void Awake() override;
};
