/*
 * Builds the board's rows from the task list and the saved profile, and pays out collected tasks.
 * Enabling the panel starts a short wait, after which InitTaskList adds missing records, creates
 * the rows and sets the notice. A press on a row arrives in CollectTask, which saves the reduced
 * counter, has RefeshTaskList redraw the row from the saved profile and then pays. The task list,
 * the profile's records and each row's BtnID share one index, so their order must agree.
 */
#include "live/tasks/PopupEmmaTask.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "live/tasks/TaskList.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/MySpriteHub.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(PopupEmmaTask);

void PopupEmmaTask::Awake() {
    if (_listTask.empty()) {
        if (const TaskList* shipped = TaskList::Load()) {
            _listTask = shipped->_listTask;
        }
    }
}

void PopupEmmaTask::Start() {
    if (CloseBtn) {
        CloseBtn->onClick.Add(this, &PopupEmmaTask::ClosePopup);
    }
}

void PopupEmmaTask::OnEnable() {
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { ClosePopup(); });
    StartRoutine(DelayInit());
}

void PopupEmmaTask::OnDisable() {
    rs::EventSystem::Current().RemovePanel(*this);
}

rs::Routine PopupEmmaTask::DelayInit() {
    co_await rs::WaitForSeconds{kInitDelay};
    InitTaskList();
}

void PopupEmmaTask::ClosePopup() {
    rs::Transform* mount = transform()->parent();
    rs::GameObject* shown = mount != nullptr ? mount->gameObject() : gameObject();
    shown->SetActive(false);
}

int PopupEmmaTask::GetTotalTaskExp(int task, int count) const {
    if (task < 0 || static_cast<size_t>(task) >= _listTask.size()) {
        // An index outside the list gets the highest int as its target, so only a counter at that
        // limit could meet it.
        return INT_MAX;
    }
    const long long start = _listTask[task].StartTarget;
    const long long add = _listTask[task].AddValue;
    // With S 10, A 5 and count 3 the total is 10 + 30 + 15 = 55, the same as 10 + (10 + 15 + 20).
    const long long steps = std::max(count, 0);
    // S + Σ_{i<count} (S + i·A), held below the counters' range so a huge level stays reachable.
    const long long total = start + steps * start + add * steps * (steps - 1) / 2;
    // The floor of 1 keeps FillRow from dividing by zero and a counter of 0 from passing as
    // collectable.
    return static_cast<int>(std::clamp<long long>(total, 1, INT_MAX));
}

bool PopupEmmaTask::AddMissingRecords(UserData& profile, const std::vector<TaskItem>& tasks) {
    bool added = false;
    // Starting at the profile's current size leaves existing progress alone: with 18 records and
    // 20 tasks, only positions 18 and 19 are added.
    for (size_t i = profile.TaskItemData.size(); i < tasks.size(); ++i) {
        profile.TaskItemData.push_back({tasks[i]._taskType, 0, 0});
        added = true;
    }
    return added;
}

// BtnID must be a valid index into both _listTask and _userData.TaskItemData, as neither is
// checked here; InitTaskList adds the records beforehand and RefeshTaskList checks for the record.
void PopupEmmaTask::FillRow(ListTaskItem& row) const {
    const int i = row.BtnID;
    const TaskItem& task = _listTask[i];
    const ::TaskItemData& record = _userData.TaskItemData[i];
    // Level 0 asks for count 1, so a StartTarget of 10 gives a first target of 20. CollectTask
    // must use the same + 1, or the button and the payment would disagree.
    const int target = GetTotalTaskExp(i, record.CurrentTaskLevel + 1);
    const int counter = record.CurrentTaskExp;
    if (row.TaskDetail) {
        row.TaskDetail->text =
            rs::Localization::Get("Task_" + std::string(TaskList::TypeName(task._taskType)));
    }
    if (row.RewardTxt) {
        row.RewardTxt->text = "x" + std::to_string(task.RewardValue);
    }
    if (row.TargetTxt) {
        row.TargetTxt->text = rs::Localization::Get("Txt_Target") + ": " + std::to_string(target);
    }
    if (row.BtnCollect) {
        // This flag also marks the row as ready: both places that count NumTaskready read it.
        row.BtnCollect->interactable = counter >= target;
    }
    if (row.SlideProgess) {
        // Carried excess can push the counter past the target: 25 of 20 fills the bar to 1, while
        // the text still shows 25/20.
        row.SlideProgess->fillAmount =
            std::clamp(static_cast<float>(counter) / static_cast<float>(target), 0.0f, 1.0f);
    }
    if (row.TxtProgess) {
        row.TxtProgess->text = std::to_string(counter) + "/" + std::to_string(target);
    }
    if (row.IconThumpReward) {
        if (const MySpriteHub* hub = MySpriteHub::_instant.get()) {
            row.IconThumpReward->SetSprite(hub->MoneySpriteName(task.TagReward));
        }
    }
}

void PopupEmmaTask::InitTaskList() {
    NumTaskready = 0;
    // Every enable leads here again, so the previous rows are removed first or the board would
    // show them twice.
    for (const rs::Ref<ListTaskItem>& row : ListRows) {
        if (row) {
            rs::Destroy(row->gameObject());
        }
    }
    ListRows.clear();
    _userData = MyUserData::LoadUserData();
    // A profile written before the list grew gets the new tasks' records, so rows and records
    // stay addressed by the same position.
    if (AddMissingRecords(_userData, _listTask)) {
        MyUserData::SaveUsetData(_userData);
    }
    // Without a template or a container no rows are made, so the count stays 0 and the notice is
    // hidden.
    if (!ItemTaskPrefab || !WarpList) {
        ShowNoti();
        return;
    }
    for (size_t i = 0; i < _listTask.size(); ++i) {
        rs::GameObject* object = rs::Instantiate(ItemTaskPrefab.get(), WarpList->transform());
        ListTaskItem* row = object->GetComponent<ListTaskItem>();
        if (row == nullptr) {
            continue;
        }
        row->Parrent = gameObject();
        row->BtnID = static_cast<int>(i);
        FillRow(*row);
        if (row->BtnCollect && row->BtnCollect->interactable) {
            ++NumTaskready;
        }
        ListRows.emplace_back(row);
    }
    ShowNoti();
}

void PopupEmmaTask::ShowNoti() {
    if (TaskNoti) {
        TaskNoti->SetActive(NumTaskready > 0);
    }
}

void PopupEmmaTask::CollectTask(int task) {
    // Loading afresh instead of using _userData keeps progress saved since the board was drawn.
    UserData profile = MyUserData::LoadUserData();
    if (task < 0 || static_cast<size_t>(task) >= _listTask.size() ||
        static_cast<size_t>(task) >= profile.TaskItemData.size()) {
        return;
    }
    ::TaskItemData& record = profile.TaskItemData[task];
    const int target = GetTotalTaskExp(task, record.CurrentTaskLevel + 1);
    // A press that reached a row no longer collectable (a second press in one frame) pays nothing.
    if (record.CurrentTaskExp < target) {
        return;
    }
    // A counter of 25 against a target of 20 leaves 5 at level 1; with S 10 and A 5 the next
    // target is 35.
    record.CurrentTaskExp -= target;
    record.CurrentTaskLevel += 1;
    // The save must precede RefeshTaskList, which reloads the profile and would otherwise redraw
    // the old counter and level.
    MyUserData::SaveUsetData(profile);
    RefeshTaskList(task);
    const TaskItem& reward = _listTask[task];
    Wallet::AddCurrency(CurrencyId(reward.TagReward), reward.RewardValue);
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_Buy);
    ShowRewardFx(reward.TagReward);
    // The top bar is refreshed last, once the reward has been added.
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
}

void PopupEmmaTask::ShowRewardFx(ETagMoney currency) {
    CollectGemFx* fx = CollectGemFx::_instant.get();
    if (fx == nullptr) {
        return;
    }
    switch (currency) {
        case ETagMoney::coins:
            fx->ShowGoldFx();
            break;
        case ETagMoney::gems:
            fx->ShowGemFx();
            break;
        case ETagMoney::keyvip:
            fx->ShowKeyVipFx();
            break;
        // Other currencies are still paid, just without an effect.
        default:
            break;
    }
}

void PopupEmmaTask::RefeshTaskList(int task) {
    _userData = MyUserData::LoadUserData();
    // A negative task becomes a huge size_t, so this one comparison rejects it too.
    if (static_cast<size_t>(task) >= _userData.TaskItemData.size()) {
        return;
    }
    for (const rs::Ref<ListTaskItem>& row : ListRows) {
        if (row && row->BtnID == task) {
            FillRow(*row);
        }
    }
    // Counted afresh from the rows, so a refresh of a row that was not collectable leaves it right.
    NumTaskready = static_cast<int>(std::ranges::count_if(ListRows, [](const rs::Ref<ListTaskItem>& row) {
        return row && row->BtnCollect && row->BtnCollect->interactable;
    }));
    ShowNoti();
}
