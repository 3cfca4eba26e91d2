/*
 * Walks the focus to the task button and then to a row's collect button, pressing South to confirm
 * and East to go back, and checks the saved record after the collect. The last checks make sure
 * one press of East closes only the board.
 */
#include "live/tasks/TaskBoardFixture.h"

namespace live_test {
namespace {

// The task board played with the pad alone: reached from the home group, a row collected, B closes.
class TaskBoardPadTest : public TaskBoardTest {
protected:
    void Confirm() { TapPad(rs::GamepadButton::South); }
    void GoBack() { TapPad(rs::GamepadButton::East); }
    bool ExitPopupShown() const {
        // The popup may not exist yet, which counts as not shown.
        return nav->ExitPopup && nav->ExitPopup->gameObject()->activeInHierarchy();
    }
};

TEST_F(TaskBoardPadTest, TheBoardOpensByPadCollectsTheKillTaskAndBClosesIt) {
    ReturningProfile([](UserData& profile) { profile.TaskItemData[0].CurrentTaskExp = 250; });
    OpenMenu();
    Seconds(0.5f);
    group = rs::FindObjectOfType<PopupLevelSelect>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(PadTo(*group->BtnEmmaTask)) << "the task button";
    Confirm();
    board = rs::FindObjectOfType<PopupEmmaTask>();
    ASSERT_NE(board, nullptr) << "the task button opens the board";
    Seconds(0.3f);
    ASSERT_EQ(board->ListRows.size(), board->_listTask.size());
    const int target = board->GetTotalTaskExp(0, 1);
    // The stored 250 must cover the first target, or the collect would be refused. What is left
    // over stays in the record.
    ASSERT_LE(target, 250);
    ASSERT_TRUE(PadTo(*Row(0).BtnCollect)) << "the kill task's collect button";
    Confirm();
    EXPECT_EQ(Record(0).CurrentTaskLevel, 1) << "the kill task is collected";
    EXPECT_EQ(Record(0).CurrentTaskExp, 250 - target);
    GoBack();
    EXPECT_FALSE(group->popupEmmaTask->activeInHierarchy()) << "B closes the board";
    EXPECT_FALSE(ExitPopupShown()) << "going back from the board does not ask to quit";
}

}  // namespace
}  // namespace live_test
