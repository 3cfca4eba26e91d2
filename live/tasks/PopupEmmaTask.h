#pragma once

#include <vector>

#include "core/services/UserData.h"
#include "live/tasks/ListTaskItem.h"
#include "live/tasks/TaskItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

// The menu's task board: one row per endless task, each counter shown against a target that grows
// with every level collected; a collect pays the task's reward and carries the excess over.
class PopupEmmaTask : public rs::Component {
    RS_COMPONENT(PopupEmmaTask, rs::Component)
public:
    static constexpr float kInitDelay = 0.2f;

    std::vector<TaskItem> _listTask;         // the shipped task list when left empty
    rs::Ref<rs::GameObject> ItemTaskPrefab;  // a ListTaskItem row template
    rs::Ref<rs::RectTransform> WarpList;
    rs::Ref<rs::GameObject> TaskNoti;
    rs::Ref<rs::Button> CloseBtn;
    int NumTaskready = 0;
    RS_FIELDS(RS_F(_listTask), RS_F(ItemTaskPrefab), RS_F(WarpList), RS_F(TaskNoti), RS_F(CloseBtn),
              RS_F(NumTaskready))

    UserData _userData;
    std::vector<rs::Ref<ListTaskItem>> ListRows;

    // The target of a task after count − 1 collected levels: S + the sum of S + i·A for i < count.
    int GetTotalTaskExp(int task, int count) const;
    void InitTaskList();
    void CollectTask(int task);
    void RefeshTaskList(int task);
    // Hides the board, or the mount the home group shows it in.
    void ClosePopup();

    // Appends a record (kind, level 0, counter 0) for every task the profile has none for yet;
    // whether any was added.
    static bool AddMissingRecords(UserData& profile, const std::vector<TaskItem>& tasks);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine DelayInit();
    void FillRow(ListTaskItem& row) const;
    void ShowNoti();
    static void ShowRewardFx(ETagMoney currency);
};
