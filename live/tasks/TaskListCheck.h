#pragma once

class DataCheckReport;

// The data check of the task board: twenty tasks in counter order, each with a positive target
// and step that never lowers it and a positive reward of a currency, and every row's term.
class TaskListCheck {
public:
    static constexpr const char* kTerms = "localisation/tasks.csv";

    static void Check(DataCheckReport& report);
    static void CheckTerms(DataCheckReport& report);
};
