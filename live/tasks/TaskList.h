#pragma once

#include <string_view>
#include <vector>

#include "live/tasks/TaskItem.h"
#include "platform/runtime/Fields.h"

// The board's twenty tasks, one per task counter in counter order, stored under ListData.
struct TaskList {
    RS_RECORD(TaskList)
    static constexpr const char* kPath = "ListData/TaskList";
    static constexpr size_t kTaskCount = 20;

    std::vector<TaskItem> _listTask;
    RS_FIELDS(RS_F(_listTask))

    // The shipped list (loaded once); none when the file cannot be read.
    static const TaskList* Load();
    // The counter's name, which its row's term follows ("Task_" + name).
    static std::string_view TypeName(ETaskType type);
};
