/*
 * Checks the task board's data in two parts and writes each finding to the report. Check loads the
 * list, compares its length with the expected count and passes every task to CheckTask, while
 * CheckTerms looks up the English text of the terms the rows show.
 */
#include "live/tasks/TaskListCheck.h"

#include <string>
#include <vector>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "live/tasks/TaskList.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"

namespace {

// Constructing these constants registers both functions during static initialisation, each under
// the data file it concerns.
const DataCheck::Registration kListCheck(std::string(TaskList::kPath) + ".json", &TaskListCheck::Check);
const DataCheck::Registration kTermsCheck(TaskListCheck::kTerms, &TaskListCheck::CheckTerms);

// Each rule is tested on its own, so one bad task can give several findings in a single run.
void CheckTask(const TaskItem& task, size_t position, const std::string& file, DataCheckReport& report) {
    const std::string member = "_listTask[" + std::to_string(position) + "]";
    if (static_cast<size_t>(task._taskType) != position) {
        report.Fail(file, member + "._taskType", "the tasks follow the counters' order, one each",
                    "reads counter " + std::to_string(static_cast<int>(task._taskType)));
    }
    if (task.StartTarget <= 0) {
        report.Fail(file, member + ".StartTarget", "every target is above 0",
                    "starts at " + std::to_string(task.StartTarget) + ", so the task would pay without end");
    }
    if (task.AddValue < 0) {
        report.Fail(file, member + ".AddValue", "a collected level never lowers the next target",
                    "adds " + std::to_string(task.AddValue));
    }
    const int currency = static_cast<int>(task.TagReward);
    // The range test relies on coins and lockslot being the first and last currency values.
    if (currency < static_cast<int>(ETagMoney::coins) || currency > static_cast<int>(ETagMoney::lockslot)) {
        report.Fail(file, member + ".TagReward", "every task pays a known currency",
                    std::to_string(currency) + " is no currency");
    }
    if (task.RewardValue <= 0) {
        report.Fail(file, member + ".RewardValue", "every task pays something",
                    "pays " + std::to_string(task.RewardValue));
    }
}

}  // namespace

void TaskListCheck::Check(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(TaskList::kPath) + ".json")).string();
    const TaskList* list = TaskList::Load();
    const size_t tasks = list != nullptr ? list->_listTask.size() : 0;
    // A list that cannot be loaded counts as 0 tasks, so it is reported here before the return
    // below.
    if (tasks != TaskList::kTaskCount) {
        report.Fail(file, "_listTask", "the board has one task per counter, twenty",
                    "holds " + std::to_string(tasks) + " tasks");
    }
    if (list == nullptr) {
        return;
    }
    // The loop follows the real length, so a short list is not overrun and surplus tasks are
    // checked too.
    for (size_t i = 0; i < tasks; ++i) {
        CheckTask(list->_listTask[i], i, file, report);
    }
    report.Count("task board: " + std::to_string(tasks) + " tasks");
}

void TaskListCheck::CheckTerms(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / kTerms).string();
    rs::Localization::ReloadTerms();
    std::vector<std::string> terms = {"Txt_Target"};
    for (size_t i = 0; i < TaskList::kTaskCount; ++i) {
        // Built the same way as in FillRow, so the terms tested are the ones the rows ask for.
        terms.push_back("Task_" + std::string(TaskList::TypeName(static_cast<ETaskType>(i))));
    }
    for (const std::string& term : terms) {
        if (rs::Localization::TextIn(term, "en").empty()) {
            report.Fail(file, term, "every text the task board shows has an English text", "has none");
        }
    }
    // The count is of terms looked up, 1 + 20 = 21, whether or not some failed.
    report.Count("task terms: " + std::to_string(terms.size()));
}
