/*
 * Checks the task board's rules: how targets grow, how missing records are filled in, and what a
 * collect does to the counter, level, wallet, effects and badge. SetRecord writes to the saved
 * profile and Retarget changes the board's own task data. The rows show such changes only after
 * InitTaskList has run, so tests set both and rebuild before they collect or read a row. A task's
 * position in the list serves as its index in the records and the rows alike.
 */
#include <string>

#include "core/services/CurrencyTags.h"
#include "core/services/Wallet.h"
#include "items/equip/ItemChanges.h"
#include "live/tasks/TaskBoardFixture.h"
#include "live/tasks/TaskList.h"
#include "menu/topbar/CollectGemFx.h"
#include "platform/data/Localization.h"

namespace live_test {
namespace {

// The enum value is used directly as the index of the task's row and record.
constexpr int kMaxLevelItem = static_cast<int>(ETaskType::maxlevelItem);

TEST_F(TaskBoardTest, EachLevelAddsTheStartAndAGrowingStep) {
    ReturningProfile();
    OpenMenu();
    OpenBoard();
    struct Case {
        int start;
        int add;
        int level;
        int target;
    };
    // For the n-th collect, n being level + 1, the target is S * (n + 1) + A * n * (n - 1) / 2.
    // With S 10 and A 5 that gives 20, 30 + 5 = 35, 40 + 15 = 55 and 50 + 30 = 80.
    for (const Case& c : {Case{10, 5, 0, 20}, Case{10, 5, 1, 35}, Case{10, 5, 2, 55}, Case{10, 5, 3, 80},
                          Case{100, 50, 0, 200}, Case{1, 0, 4, 6}}) {
        board->_listTask[0].StartTarget = c.start;
        board->_listTask[0].AddValue = c.add;
        EXPECT_EQ(board->GetTotalTaskExp(0, c.level + 1), c.target)
            << "S " << c.start << ", A " << c.add << ", level " << c.level;
    }
}

class TaskRecordsTest : public TaskBoardTest, public testing::WithParamInterface<size_t> {};

TEST_P(TaskRecordsTest, TheFirstOpeningMakesTwentyRecordsAtZeroAndAShortListIsCompleted) {
    const size_t stored = GetParam();
    ReturningProfile([stored](UserData& profile) {
        // ReturningProfile has already added twenty records, so this cuts the list to the length
        // under test.
        profile.TaskItemData.resize(stored);
        if (stored > 0) {
            profile.TaskItemData[0].CurrentTaskExp = 7;
        }
    });
    OpenMenu();
    OpenBoard();
    const UserData profile = MyUserData::LoadUserData();
    ASSERT_EQ(profile.TaskItemData.size(), TaskList::kTaskCount);
    // Only the records added by the opening are checked for zero; each must carry the type that
    // matches its position.
    for (size_t i = stored; i < profile.TaskItemData.size(); ++i) {
        EXPECT_EQ(profile.TaskItemData[i]._taskType, static_cast<ETaskType>(i));
        EXPECT_EQ(profile.TaskItemData[i].CurrentTaskLevel, 0);
        EXPECT_EQ(profile.TaskItemData[i].CurrentTaskExp, 0);
    }
    if (stored > 0) {
        EXPECT_EQ(profile.TaskItemData[0].CurrentTaskExp, 7) << "stored records are kept";
    }
    EXPECT_EQ(Row(kMaxLevelItem).TxtProgess->text,
              "0/" + std::to_string(board->GetTotalTaskExp(kMaxLevelItem, 1)));
}

// No records at all, and a list two short of the twenty.
INSTANTIATE_TEST_SUITE_P(StoredRecords, TaskRecordsTest, testing::Values(size_t{0}, size_t{18}));

TEST_F(TaskBoardTest, RowsShowTheirTermTargetProgressAndReward) {
    ReturningProfile([](UserData& profile) { profile.TaskItemData[0].CurrentTaskExp = 50; });
    OpenMenu();
    OpenBoard();
    const ListTaskItem& kills = Row(0);
    const int target = board->GetTotalTaskExp(0, 1);
    EXPECT_EQ(kills.TaskDetail->text, rs::Localization::Get("Task_KillEnemy"));
    // Should the lookup hand back the key of an unknown term, the check above would pass without
    // any translation.
    EXPECT_NE(kills.TaskDetail->text, "Task_KillEnemy") << "the term has a text";
    EXPECT_EQ(kills.TargetTxt->text, rs::Localization::Get("Txt_Target") + ": " + std::to_string(target));
    EXPECT_EQ(kills.TxtProgess->text, "50/" + std::to_string(target));
    EXPECT_FLOAT_EQ(kills.SlideProgess->fillAmount, 50.0f / static_cast<float>(target));
    EXPECT_EQ(kills.RewardTxt->text, "x" + std::to_string(board->_listTask[0].RewardValue));
}

TEST_F(TaskBoardTest, ACollectTakesTheTargetOffRaisesTheLevelAndPays) {
    ReturningProfile();
    OpenMenu();
    OpenBoard();
    // Saved before Retarget, whose rebuild then shows the new counter together with the new
    // target. Start 10 and step 5 make the first target 20, so 37 leaves 17.
    SetRecord(0, 0, 37);
    Retarget(0, 10, 5);
    const std::string currency = CurrencyId(board->_listTask[0].TagReward);
    const int before = Wallet::GetCurrency(currency);
    ASSERT_TRUE(Row(0).BtnCollect->interactable);
    ClickOn(*Row(0).BtnCollect);
    EXPECT_EQ(Record(0).CurrentTaskLevel, 1);
    EXPECT_EQ(Record(0).CurrentTaskExp, 17);
    EXPECT_FALSE(Row(0).BtnCollect->interactable) << "17 is short of the next target, 35";
    EXPECT_EQ(Row(0).TxtProgess->text, "17/35");
    EXPECT_EQ(Wallet::GetCurrency(currency), before + board->_listTask[0].RewardValue);
    // Forces the button on and calls the board directly, to show that the collect checks the
    // target itself and does not rely on the button's state.
    Row(0).BtnCollect->interactable = true;
    board->CollectTask(0);
    EXPECT_EQ(Record(0).CurrentTaskLevel, 1) << "a press on a row short of its target pays nothing";
}

TEST_F(TaskBoardTest, TheItemLevelTaskKeepsItsExcessAndTheNextUpgradeAboveItSetsIt) {
    ReturningProfile();
    OpenMenu();
    OpenBoard();
    SetRecord(kMaxLevelItem, 0, 12);
    Retarget(kMaxLevelItem, 5, 5);
    ASSERT_EQ(board->GetTotalTaskExp(kMaxLevelItem, 1), 10);
    board->CollectTask(kMaxLevelItem);
    // The first target is 10, so 12 leaves 2 and the excess is not dropped.
    EXPECT_EQ(Record(kMaxLevelItem).CurrentTaskExp, 2);
    UserData profile = MyUserData::LoadUserData();
    // This counter keeps the highest value and does not add up: a 2 leaves 2 as it is, a 3 makes
    // it 3, not 5. The calls change the local profile, which is not saved here.
    ItemChanges::RaiseMaxLevelCounter(profile, 2);
    EXPECT_EQ(profile.TaskItemData[kMaxLevelItem].CurrentTaskExp, 2);
    ItemChanges::RaiseMaxLevelCounter(profile, 3);
    EXPECT_EQ(profile.TaskItemData[kMaxLevelItem].CurrentTaskExp, 3);
}

TEST_F(TaskBoardTest, EachRewardCurrencyPlaysItsEffect) {
    struct Case {
        ETagMoney currency;
        bool gold;
        bool gem;
        bool keyVip;
    };
    ReturningProfile();
    OpenMenu();
    OpenBoard();
    CollectGemFx* fx = CollectGemFx::_instant.get();
    ASSERT_NE(fx, nullptr);
    for (const Case& c :
         {Case{ETagMoney::keyvip, false, false, true}, Case{ETagMoney::energy, false, false, false},
          Case{ETagMoney::coins, true, false, false}, Case{ETagMoney::gems, false, true, false}}) {
        SCOPED_TRACE(CurrencyId(c.currency));
        // The effects stay on once played, so all three are switched off before each currency.
        for (rs::GameObject* effect : {fx->GoldFx.get(), fx->GemFx.get(), fx->KeyVipFx.get()}) {
            effect->SetActive(false);
        }
        board->_listTask[1].TagReward = c.currency;
        // Puts the level back to 0 and refills the counter, as the case before has collected from
        // the same task.
        SetRecord(1, 0, 1000000);
        board->InitTaskList();
        const int before = Wallet::GetCurrency(CurrencyId(c.currency));
        board->CollectTask(1);
        EXPECT_EQ(Wallet::GetCurrency(CurrencyId(c.currency)), before + board->_listTask[1].RewardValue);
        EXPECT_EQ(fx->GoldFx->activeSelf(), c.gold);
        EXPECT_EQ(fx->GemFx->activeSelf(), c.gem);
        EXPECT_EQ(fx->KeyVipFx->activeSelf(), c.keyVip);
    }
}

TEST_F(TaskBoardTest, TheBadgeFollowsTheCollectableRows) {
    ReturningProfile([](UserData& profile) {
        profile.TaskItemData[0].CurrentTaskExp = 1000000;
        profile.TaskItemData[2].CurrentTaskExp = 1000000;
    });
    OpenMenu();
    OpenBoard();
    // With step 0 the targets are 20 and then 30, so a counter of 20 pays exactly once and leaves
    // 0.
    Retarget(0, 10, 0);
    SetRecord(0, 0, 20);
    board->InitTaskList();
    // The badge counts rows, not payments: task 2 could be collected many times over but adds one.
    EXPECT_EQ(board->NumTaskready, 2);
    EXPECT_TRUE(board->TaskNoti->activeSelf());
    board->CollectTask(0);
    EXPECT_EQ(board->NumTaskready, 1);
    EXPECT_TRUE(board->TaskNoti->activeSelf());
    // Every collect takes a target off the counter, so the million runs out and the button goes
    // dark, which ends the loop.
    while (Row(2).BtnCollect->interactable) {
        board->CollectTask(2);
    }
    EXPECT_EQ(board->NumTaskready, 0);
    EXPECT_FALSE(board->TaskNoti->activeSelf());
}

TEST_F(TaskBoardTest, OpenedOnceTheBoardShowsCountersRaisedLaterAndClosesWithTheBackKey) {
    // The change runs after the twenty records were added, so the profile is saved with none.
    ReturningProfile([](UserData& profile) { profile.TaskItemData.clear(); });
    OpenMenu();
    MyUserData::AddTaskExp(ETaskType::KillEnemy, 30);
    OpenBoard();
    EXPECT_EQ(Record(0).CurrentTaskExp, 0) << "kills before the first opening have no record to go to";
    Back();
    EXPECT_FALSE(board->gameObject()->activeInHierarchy());
    MyUserData::AddTaskExp(ETaskType::KillEnemy, 30);
    // Clicked directly, not through OpenBoard, so that the checks stay on the same board object:
    // closing only hides it, and its rows must pick up the 30 kills added meanwhile.
    ClickOn(*group->BtnEmmaTask);
    Seconds(0.25f);
    EXPECT_TRUE(board->gameObject()->activeInHierarchy());
    EXPECT_EQ(Row(0).TxtProgess->text, "30/" + std::to_string(board->GetTotalTaskExp(0, 1)));
    ClickOn(*board->CloseBtn);
    EXPECT_FALSE(board->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace live_test
