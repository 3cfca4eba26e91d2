/*
 * Loads the task list from its data path and gives each task type the name its text term is built
 * from.
 */
#include "live/tasks/TaskList.h"

#include <array>

#include "platform/data/Assets.h"

const TaskList* TaskList::Load() {
    return rs::Assets::Load<TaskList>(kPath);
}

std::string_view TaskList::TypeName(ETaskType type) {
    // The type's value is the index, so the names must keep the enum's order.
    static constexpr std::array<std::string_view, kTaskCount> kNames = {
        "KillEnemy", "CritTime",  "CollectCoin", "BossKill",      "CombineSkill",
        "LevelUp",   "Win",       "Lose",        "OpenChestTime", "GreatNum",
        "EpicNum",   "LegendNum", "mythicNum",   "DivineNum",     "PurchaseTime",
        "ViewAds",   "TotalItem", "ItemMerge",   "chapterGoal",   "maxlevelItem"};
    // A negative value wraps to a huge index and yields "Unknown".
    const auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}
