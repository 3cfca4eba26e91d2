#pragma once

#include <gtest/gtest.h>

#include "live/tasks/PopupEmmaTask.h"
#include "menu/MenuSceneFixture.h"
#include "menu/chapters/PopupLevelSelect.h"

namespace live_test {

// The menu with its task board opened from the home group's task button, as a player does.
class TaskBoardTest : public menu_test::MenuSceneTest {
protected:
    // Opens the board and waits for its rows.
    void OpenBoard() {
        group = rs::FindObjectOfType<PopupLevelSelect>();
        ASSERT_NE(group, nullptr);
        ClickOn(*group->BtnEmmaTask);
        board = rs::FindObjectOfType<PopupEmmaTask>();
        ASSERT_NE(board, nullptr) << "the task button opens the board";
        Seconds(0.25f);
        ASSERT_EQ(board->ListRows.size(), board->_listTask.size());
    }
    // The task at a position reads this start and step from now on, its rows rebuilt.
    void Retarget(int task, int start, int add) {
        board->_listTask[task].StartTarget = start;
        board->_listTask[task].AddValue = add;
        board->InitTaskList();
        Frames(2);  // the old rows go and the list is laid out again
    }
    static void SetRecord(int task, int level, int counter) {
        UserData profile = MyUserData::LoadUserData();
        profile.TaskItemData[task].CurrentTaskLevel = level;
        profile.TaskItemData[task].CurrentTaskExp = counter;
        MyUserData::SaveUsetData(profile);
    }
    static ::TaskItemData Record(int task) { return MyUserData::LoadUserData().TaskItemData.at(task); }
    ListTaskItem& Row(int task) const { return *board->ListRows.at(task); }

    PopupLevelSelect* group = nullptr;
    PopupEmmaTask* board = nullptr;
};

}  // namespace live_test
