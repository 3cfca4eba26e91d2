/*
 * Checks what happens between the end of a run and the return to the menu. A test raises an ending
 * through MyEventManager; the results object then chooses the panel, fills its reward rows and
 * updates profile, wallet and task counters. Rewards listed in rows are paid only by Collect,
 * whereas duel and seasonal rewards are booked when the event arrives. Repeated events and
 * repeated taps must have no further effect, which most tests provoke on purpose.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/services/CurrencyTags.h"
#include "core/services/KeySave.h"
#include "core/services/ListDuelSelect.h"
#include "platform/data/Analytics.h"
#include "platform/data/SaveStore.h"
#include "run/EndingsFixture.h"
#include "run/modes/SpawnOtherModeControl.h"

namespace run_test {
namespace {

class ResultsTest : public EndingsTest {
protected:
    void StartEnding(MyPlayMode mode, int level) {
        // The request comes first because the run takes its mode and level from it; the director
        // and the results object are then set up around the running controller.
        Request(mode, level);
        StartRun();
        Director();
        Results();
    }
    int Coins() const { return Wallet::GetCurrency("coins"); }
};

struct LossCase {
    MyPlayMode mode;
    int wave;
    int coins;
    int exp;
};

TEST_F(ResultsTest, ALossPaysByTheWaveReachedAndOtherModesPayTheLeast) {
    // For the campaign the step lies between waves 5 and 6: 500 coins and 100 experience become
    // 1500 and 500. Other modes get 250 and 50 however far they went, as wave 14 of a challenge
    // shows.
    const LossCase cases[] = {
        {MyPlayMode::NomalMode, 5, 500, 100},      {MyPlayMode::NomalMode, 6, 1500, 500},
        {MyPlayMode::Challenge1Mode, 14, 250, 50}, {MyPlayMode::DuelMode, 12, 250, 50},
        {MyPlayMode::eventNoel, 12, 250, 50},
    };
    for (const LossCase& c : cases) {
        // Mode and wave share one number in the failure message; the factor 100 keeps them apart
        // as long as waves stay below 100.
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.wave);
        StartEnding(c.mode, 1);
        director->CurrentWave = c.wave;
        MyEventManager::OnWinLose(false);
        EXPECT_TRUE(results->LosePanel->gameObject()->activeSelf());
        EXPECT_FALSE(results->VictoryPanel->gameObject()->activeSelf());
        // The rows are compared in display order, coins before experience.
        EXPECT_EQ(ShownRows(*results->LosePanel), (std::vector<int>{c.coins, c.exp}));
        engine.world().DestroyAll();
    }
}

TEST_F(ResultsTest, AChapterWinListsItsRowsAndCollectPaysThemOnceAndAsksForTheMenuOnce) {
    StartEnding(MyPlayMode::NomalMode, 1);
    const int coinsBefore = Coins();
    MyEventManager::OnWinLose(true);
    Frames(1);  // the panel's first frame binds its collect button
    const std::vector<int> rows = ShownRows(*results->VictoryPanel);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 3), (std::vector<int>{5100, 1000, 2050}));
    int resourceUnits = 0;
    // The last two rows are resources of varying kind and amount, so only their type and the range
    // 3 to 6 are fixed. Their sum is kept to compare with the payout.
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_EQ(results->MyListReward[i].ItemType, RewardItem::kResource);
        EXPECT_GE(rows[i], 3);
        EXPECT_LE(rows[i], 6);
        resourceUnits += rows[i];
    }
    EXPECT_EQ(results->VictoryPanel->ChapterName->text, "Chapter 1");
    // The kinds drawn are not known in advance, so all six balances are added up before and after;
    // the difference must equal the units listed.
    int resourcesBefore = 0;
    for (int kind = 0; kind < 6; ++kind) {
        resourcesBefore += Wallet::GetCurrency(CurrencyId(static_cast<EtagResource>(kind)));
    }

    results->VictoryPanel->CollectBtn->Press();
    results->VictoryPanel->CollectBtn->Press();  // a second tap before the menu is up
    // Calling the handler directly goes around the button, so the payout must be guarded in the
    // handler as well as by the disabled button.
    results->ListtenBtnCollect(true);
    // Both coin rows are paid together: 5100 + 2050 = 7150.
    EXPECT_EQ(Coins(), coinsBefore + 7150);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerExp, 1000);
    int resourcesAfter = 0;
    for (int kind = 0; kind < 6; ++kind) {
        resourcesAfter += Wallet::GetCurrency(CurrencyId(static_cast<EtagResource>(kind)));
    }
    EXPECT_EQ(resourcesAfter - resourcesBefore, resourceUnits);
    EXPECT_FALSE(results->VictoryPanel->CollectBtn->interactable);
    Frames(2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(ResultsTest, TheRunEndsOnceAndItsCountersAreRaisedOnce) {
    StartEnding(MyPlayMode::NomalMode, 1);
    run->TotalKillNum = 7;
    run->CritTime = 3;
    run->BossKillTime = 1;
    run->CombineSkillTime = 2;
    // The coin counter is cut down to whole coins, not rounded: 12.9 counts as 12.
    run->TotalCoin = 12.9f;
    MyEventManager::OnWinLose(true);
    // The first result stands. The later loss may neither open its panel nor touch the Lose
    // counter or TotalLoseTime.
    MyEventManager::OnWinLose(false);  // giving up after the end
    EXPECT_TRUE(results->VictoryPanel->gameObject()->activeSelf());
    EXPECT_FALSE(results->LosePanel->gameObject()->activeSelf());
    EXPECT_EQ(TaskExp(ETaskType::KillEnemy), 7);
    EXPECT_EQ(TaskExp(ETaskType::CritTime), 3);
    EXPECT_EQ(TaskExp(ETaskType::BossKill), 1);
    EXPECT_EQ(TaskExp(ETaskType::CombineSkill), 2);
    EXPECT_EQ(TaskExp(ETaskType::CollectCoin), 12);
    EXPECT_EQ(TaskExp(ETaskType::Win), 1);
    EXPECT_EQ(TaskExp(ETaskType::Lose), 0);
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.TotalWinTime, 1);
    EXPECT_EQ(profile.TotalLoseTime, 0);
    EXPECT_FALSE(run->PauseReady);
}

TEST_F(ResultsTest, AShownPanelHoldsTheGameStoppedAndLeavingWithoutCollectPaysNothing) {
    StartEnding(MyPlayMode::NomalMode, 2);
    const int coinsBefore = Coins();
    // At wave 7 a campaign loss offers 1500 coins, so an unchanged balance later really means that
    // nothing was paid.
    director->CurrentWave = 7;
    MyEventManager::OnWinLose(false);
    // Something else setting time running again is imitated here; the open panel must stop it on
    // the next frame.
    rs::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_EQ(results->LosePanel->ChapterName->text, "Chapter 2");
    results->GoHomeBtn();
    results->ListtenBtnCollect(false);  // too late: the way out was already chosen
    // Leaving has to restore the time scale, or the menu would open with time standing still.
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_EQ(Coins(), coinsBefore);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerExp, 0);
    Frames(1);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(ResultsTest, AWonChallengeSetsItsFlagPaysNoRowAndItsHomeButtonAsksForTheChallengeTab) {
    StartEnding(MyPlayMode::Challenge2Mode, 3);
    const int coinsBefore = Coins();
    MyEventManager::OnWinLose(true);
    EXPECT_TRUE(results->WinChallengePanel->activeSelf());
    EXPECT_FALSE(results->VictoryPanel->gameObject()->activeSelf());
    // The hidden victory panel must hold no rows either, since rows are what Collect pays out.
    EXPECT_TRUE(ShownRows(*results->VictoryPanel).empty());
    const UserData profile = MyUserData::LoadUserData();
    // The flag belongs to the mode and the entry to the level: Challenge2Mode at level 3 sets the
    // second flag of entry 3 and leaves the first alone.
    EXPECT_TRUE(profile.ListChallengeInfo[3].SeconeComplete);
    EXPECT_FALSE(profile.ListChallengeInfo[3].FirstComplete);
    results->GoHomeChallengeBtn();
    // The request outlives the run scene, so this field is how the menu learns which tab to open.
    EXPECT_EQ(request->_PreScrene, PreScrene::WinChallenge);
    EXPECT_EQ(Coins(), coinsBefore);
    Frames(1);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(ResultsTest, ADuelWinPaysItsDrawsKeepsTheWinCapAndMarksTheBeatenOpponent) {
    UserData profile = MyUserData::LoadUserData();
    // 12 is already the cap, so DuelWinNum must stay there while TotalDuelWinNum still goes up by
    // one.
    profile.DuelWinNum = 12;
    profile.PlayerLevel = 4;
    MyUserData::SaveUsetData(profile);
    ListDuelSelect list;
    list.ListUserSelect.resize(3);
    list.ListUserSelect[1].Uid = "rival";
    list.ListUserSelect[2].Uid = "rival";  // listed twice, with no won flag for its second place
    // Three opponents but two flags: index 1 can be marked, index 2 cannot. The stored list must
    // come back as {false, true}, neither extended nor written past its end.
    list.ListWin = {false, false};
    rs::SaveStore::Default().SetRecord(KeySave::DuelListUse, list);
    StartEnding(MyPlayMode::DuelMode, 1);
    request->DuelUidSelectBattle = "rival";
    const int gemsBefore = Wallet::GetCurrency("gems");
    const int scoreBefore = profile.PlayerLeaderBoardScore;

    MyEventManager::OnWinDuel();
    // The second event must not draw or pay again; gems rise by 30 in total, not by 60.
    MyEventManager::OnWinDuel();
    const UserData after = MyUserData::LoadUserData();
    EXPECT_EQ(after.DuelWinNum, 12);
    EXPECT_EQ(after.TotalDuelWinNum, 1);
    // The score is drawn at random, so the test takes the actual gain, checks its range of 15 to
    // 24 and later expects that very number on the panel.
    const int score = after.PlayerLeaderBoardScore - scoreBefore;
    EXPECT_GE(score, 15);
    EXPECT_LE(score, 24);
    // Experience is a draw of 150 to 199 plus 30 per player level: at level 4 that adds 120,
    // giving 270 to 319.
    EXPECT_GE(after.PlayerExp, 150 + 30 * 4);
    EXPECT_LE(after.PlayerExp, 199 + 30 * 4);
    EXPECT_EQ(Wallet::GetCurrency("gems"), gemsBefore + 30);
    EXPECT_EQ(results->_WinDuelUi->GemNum->text, "x30");
    EXPECT_EQ(results->_WinDuelUi->ScoreNum->text, "x" + std::to_string(score));
    EXPECT_EQ(results->_WinDuelUi->ExpNum->text, "x" + std::to_string(after.PlayerExp));
    EXPECT_EQ(rs::Time::timeScale(), 0);
    const auto stored = rs::SaveStore::Default().GetRecord<ListDuelSelect>(KeySave::DuelListUse);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ListWin, (std::vector<bool>{false, true}));
}

TEST_F(ResultsTest, ASeasonalWinShowsTheTreesTimesThreeAndRaisesTheTreeScoreByThreeEach) {
    StartEnding(MyPlayMode::eventNoel, 1);
    rs::GameObject* modesObject = rs::GameObject::Create("SpawnOtherModeControl");
    auto* modes = modesObject->AddComponent<SpawnOtherModeControl>();
    // The ending reads the number of trees from this object, so it must exist before the event is
    // raised.
    modes->NoelTreeNum = 12;
    MyEventManager::OnWinNoel();
    MyEventManager::OnWinNoel();
    EXPECT_EQ(results->_WinNoelUi->NoelValue->text, "(12x3)");
    // 12 x 3 = 36 is stored once; had the second event counted too, the score would be 72.
    EXPECT_EQ(MyUserData::LoadUserData().NoelTreeNum, 36);
    results->GoHomeBtn();
    Frames(1);
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
}  // namespace run_test
