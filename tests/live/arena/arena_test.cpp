/*
 * Exercises the arena popup through the menu: who may enter, how the duel list is picked and kept,
 * what refreshes and rewards cost or pay, and how the board, the info popup and the gamepad
 * behave. Most tests prepare a profile, open the menu, fill the cache and open the arena, then
 * compare the widgets with the stored profile, duel list and wallet. Time passes for the period
 * and reward checks when a test assigns now and runs some frames, so the stored dates can be
 * compared exactly.
 */
#include <set>
#include <string>
#include <vector>

#include "core/services/KeySave.h"
#include "core/services/ListDuelSelect.h"
#include "core/services/Wallet.h"
#include "live/arena/ArenaFixture.h"
#include "platform/data/Localization.h"

namespace live_test {
namespace {

// Each value names the one condition that a case breaks while the others still hold.
enum class Gate { Blocked, Chapter6, NoCache };

struct GateCase {
    const char* name;
    Gate gate;
    bool english;  // a fixed English text, else a localised term
    const char* text;
};

// ArenaTest takes no parameter itself, so the parameter interface is added here for TEST_P.
class ArenaGateTest : public ArenaTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ArenaGateTest, TheArenaRefusesWithItsMessage) {
    const GateCase& c = GetParam();
    ArenaProfile(5, [&](UserData& profile) {
        if (c.gate == Gate::Chapter6) {
            // One short of the chapter 7 that ArenaProfile sets up.
            profile.LastUnlockChapter = 6;
        }
    });
    OpenMenuWithArena();
    if (c.gate != Gate::NoCache) {
        FillCache(Records(12, 5));
    }
    if (c.gate == Gate::Blocked) {
        // Blocked only after the menu has opened: ShowArenaBtn hides the entry button for a
        // blocked id, and OpenArena still has to click it.
        PlayModeControl::_instance->BlackListUser.push_back("player-b");
    }
    OpenArena();
    const std::string expected = c.english ? std::string(c.text) : rs::Localization::Get(c.text);
    EXPECT_TRUE(Toasted(expected)) << expected;
    EXPECT_FALSE(arena->ArenaPopup->activeSelf());
    EXPECT_FALSE(arena->ArenaLoading->activeSelf()) << "the loading cover ends with the refusal";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArenaGateTest,
    ::testing::Values(GateCase{"Blocked", Gate::Blocked, true, "Cheating player detected!"},
                      GateCase{"Chapter6", Gate::Chapter6, false, "Arena_needUnlock5"},
                      GateCase{"NoCache", Gate::NoCache, true, "No data available. Please try again later!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArenaTest, SignInShowsTheEntryAndABlockedIdHidesIt) {
    ArenaProfile();
    OpenMenuWithArena();
    EXPECT_TRUE(arena->ShowDuelBtn->gameObject()->activeSelf());
    EXPECT_EQ(MyUserData::LoadUserData().GooglePlayUserID, "player-b");
    PlayModeControl::_instance->BlackListUser.push_back("player-b");
    // The button is worked out again here, now that the id is on the list.
    arena->ShowArenaBtn();
    EXPECT_FALSE(arena->ShowDuelBtn->gameObject()->activeSelf());
}

TEST_F(ArenaTest, OpeningTwiceInAVisitBuildsThePodiumListAndBoardOnce) {
    ArenaProfile();
    OpenMenuWithArena();
    FillCache(Records(20, 5));
    OpenArena();
    ASSERT_TRUE(arena->ArenaPopup->activeSelf());
    arena->ShowTopPow();
    const std::vector<DuelItem*> rows = DuelRows();
    const std::vector<LeaderboardItem*> board = BoardRows();
    ASSERT_EQ(rows.size(), 6u);
    ASSERT_EQ(board.size(), 20u);
    const int models = arena->warpTankModel->childCount();
    Back();
    Frames(10);
    EXPECT_FALSE(arena->ArenaPopup->activeSelf());
    OpenArena();
    arena->ShowTopPow();
    // The vectors hold pointers, so equality means the very same row objects and not merely rows
    // with equal content.
    EXPECT_EQ(DuelRows(), rows) << "the same rows, not rebuilt";
    EXPECT_EQ(BoardRows(), board);
    EXPECT_EQ(arena->warpTankModel->childCount(), models);
}

TEST_F(ArenaTest, FirstOpeningStartsThePeriodAndSavesAPickedList) {
    ArenaProfile();
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    OpenArena();
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_FALSE(profile.IsFirstDuelOpen);
    EXPECT_EQ(profile.DuelDateReset, now);
    const std::optional<ListDuelSelect> stored =
        rs::SaveStore::Default().GetRecord<ListDuelSelect>(KeySave::DuelListUse);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ListUserSelect.size(), 6u);
    // ListWin runs parallel to ListUserSelect, and a newly picked list has no wins yet.
    EXPECT_EQ(stored->ListWin, std::vector<bool>(6, false));
    EXPECT_EQ(arena->ResetGemTxt->text, "x0");
    EXPECT_EQ(DuelRows()[0]->NameLvTxt->text,
              stored->ListUserSelect[0].UserName + " Lv: " + std::to_string(stored->ListUserSelect[0].Level));
}

TEST_F(ArenaTest, FewerThanTenAtTheLevelPicksFromTheThreeBelowWithRepeats) {
    ArenaProfile(10);
    OpenMenuWithArena();
    // Nine records near the level are one short of ten, so the pick turns to the levels below 10.
    // The two records at level 8 are within three levels and qualify; the one at level 5 is too
    // far down.
    std::vector<LeaderboarUserData> cache = Records(9, 11, "near");
    for (const auto& record : Records(2, 8, "below")) {
        cache.push_back(record);
    }
    cache.push_back(Record("far", 5, 1));
    FillCache(cache);
    OpenArena();
    const ListDuelSelect list =
        rs::SaveStore::Default().GetRecord<ListDuelSelect>(KeySave::DuelListUse).value();
    ASSERT_EQ(list.ListUserSelect.size(), 6u);
    std::set<std::string> ids;
    for (const LeaderboarUserData& record : list.ListUserSelect) {
        EXPECT_EQ(record.Level, 8) << record.Uid;
        ids.insert(record.Uid);
    }
    EXPECT_LE(ids.size(), 2u) << "six picks from two candidates repeat";
}

TEST_F(ArenaTest, ABeatenOrWeaponlessEntryHasNoDuelButton) {
    ArenaProfile();
    OpenMenuWithArena();
    std::vector<LeaderboarUserData> cache = Records(12, 5);
    FillCache(cache);
    ListDuelSelect list;
    for (int i = 0; i < 6; ++i) {
        list.ListUserSelect.push_back(cache[static_cast<size_t>(i)]);
        list.ListWin.push_back(i == 1);
    }
    // Only the id changes and the stored record keeps its weapon, so it is the lookup in the cache
    // that has to fail.
    list.ListUserSelect[2].Uid = "left-the-cache";
    // Stored before the arena opens, so the opening shows this list and does not pick a new one.
    rs::SaveStore::Default().SetRecord(KeySave::DuelListUse, list);
    OpenArena();
    const std::vector<DuelItem*> rows = DuelRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_TRUE(rows[0]->DuelBtn->gameObject()->activeSelf());
    EXPECT_FALSE(rows[0]->ClearObj->activeSelf());
    EXPECT_FALSE(rows[1]->DuelBtn->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->ClearObj->activeSelf());
    EXPECT_FALSE(rows[2]->DuelBtn->gameObject()->activeSelf()) << "no cached record, no tank";
    EXPECT_FALSE(rows[2]->ClearObj->activeSelf());
}

TEST_F(ArenaTest, ADuelWritesTheRequestAndStartsTheRun) {
    ArenaProfile(5, [](UserData& profile) { profile.DuelStartNum = 4; });
    OpenMenuWithArena();
    std::vector<LeaderboarUserData> cache;
    for (int i = 0; i < 12; ++i) {
        // All twelve carry a tier 3 weapon, so the expected tank id is the same whichever of them
        // the random pick puts first.
        cache.push_back(Record("t" + std::to_string(i), 5, 500, 3));
    }
    FillCache(cache);
    OpenArena();
    DuelItem* row = DuelRows().at(0);
    // Copied before the click, so the later check does not depend on the row still existing once
    // the run starts.
    const std::string uid = row->DuelUserData.Uid;
    ClickOn(*row->DuelBtn);
    Frames(2);
    ASSERT_EQ(runStarts.size(), 1u);
    EXPECT_EQ(runStarts[0].mode, MyPlayMode::DuelMode);
    EXPECT_EQ(PlayModeControl::_instance->DuelUidSelectBattle, uid);
    EXPECT_EQ(PlayModeControl::_instance->DuelUserTankID, 2) << "the weapon's tier 3, less one";
    // The event carries the 4 stored in the profile, not a number already counted up.
    EXPECT_EQ(AnalyticsValues("DuelBattle"), std::vector<std::string>{"DuelNum: 4"});
}

TEST_F(ArenaTest, AnEmptyCandidateListGivesAnEmptyListAndTheNoDataToast) {
    // The cache holds only level 5, so level 30 finds nobody at its own level or in the three
    // below it.
    ArenaProfile(30);
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    OpenArena();
    EXPECT_TRUE(DuelRows().empty());
    EXPECT_TRUE(Toasted(PopupArenaManager::kNoDataText));
}

TEST_F(ArenaTest, RefreshesGoFreeThenEightyGemsThenHide) {
    ArenaProfile();
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    // Enough for exactly two paid refreshes: over three clicks the balance reads 160, 80, 0. The
    // label names the price of the next refresh, which is why it shows "x80" right after the free
    // one.
    Wallet::SetCurrency("gems", 160);
    OpenArena();
    const std::vector<std::string> prices = {"x80", "x80"};
    EXPECT_EQ(arena->ResetGemTxt->text, "x0");
    ClickOn(*arena->ResetListBtn);
    EXPECT_EQ(arena->ResetGemTxt->text, "x80");
    EXPECT_EQ(Wallet::GetCurrency("gems"), 160) << "the first is free";
    ClickOn(*arena->ResetListBtn);
    EXPECT_EQ(arena->ResetGemTxt->text, "x80");
    EXPECT_EQ(Wallet::GetCurrency("gems"), 80);
    ClickOn(*arena->ResetListBtn);
    EXPECT_EQ(Wallet::GetCurrency("gems"), 0) << "exactly 80 gems pay for the last";
    EXPECT_FALSE(arena->ResetListBtn->gameObject()->activeSelf());
    EXPECT_EQ(MyUserData::LoadUserData().DuelResetNum, 0);
    // Two events for three refreshes: the free one is not reported under this name.
    EXPECT_EQ(AnalyticsValues("DuelReset80Gem").size(), 2u);
}

TEST_F(ArenaTest, SeventyNineGemsCannotPayARefresh) {
    // Two refreshes left means that the free one is spent, so the next costs 80 gems and 79 fall
    // one short.
    ArenaProfile(5, [](UserData& profile) { profile.DuelResetNum = 2; });
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    Wallet::SetCurrency("gems", 79);
    OpenArena();
    const ListDuelSelect before =
        rs::SaveStore::Default().GetRecord<ListDuelSelect>(KeySave::DuelListUse).value();
    ClickOn(*arena->ResetListBtn);
    EXPECT_TRUE(Toasted(rs::Localization::Get("Txt_NotRes")));
    EXPECT_EQ(Wallet::GetCurrency("gems"), 79);
    EXPECT_EQ(MyUserData::LoadUserData().DuelResetNum, 2);
    // Comparing the JSON text covers the picked records and the wins together, so a refused
    // refresh must leave the whole stored list as it was.
    EXPECT_EQ(rs::JsonRecord::ToJson(
                  rs::SaveStore::Default().GetRecord<ListDuelSelect>(KeySave::DuelListUse).value()),
              rs::JsonRecord::ToJson(before));
}

TEST_F(ArenaTest, EightHoursAfterThePeriodStartsThreeRefreshesAreBack) {
    ArenaProfile(5, [this](UserData& profile) {
        // On a first opening the period would start at now and replace the date set on the next
        // line.
        profile.IsFirstDuelOpen = false;
        profile.DuelDateReset = now.AddHours(-7);
        profile.DuelResetNum = 0;
    });
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    OpenArena();
    // Seventy frames are a little over a second at 60 frames per second, which gives the popup
    // time to look at the clock again.
    Frames(70);
    EXPECT_EQ(MyUserData::LoadUserData().DuelResetNum, 0) << "an hour is left";
    EXPECT_FALSE(arena->ResetListBtn->gameObject()->activeSelf());
    // Brings the period to exactly eight hours, so the limit itself already counts as the end.
    now = now.AddHours(1);
    Frames(70);
    EXPECT_EQ(MyUserData::LoadUserData().DuelResetNum, 3);
    EXPECT_EQ(MyUserData::LoadUserData().DuelDateReset, now) << "the new period starts when the end is seen";
    EXPECT_TRUE(arena->ResetListBtn->gameObject()->activeSelf());
    EXPECT_EQ(arena->ResetGemTxt->text, "x0");
}

TEST_F(ArenaTest, TwelveWinsCollectOnceThenWaitFortyEightHours) {
    ArenaProfile(5, [](UserData& profile) {
        profile.DuelWinNum = 12;
        profile.IsFirstDuelOpen = false;
    });
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    // The reward is 500 gems, so 10 must become 510.
    Wallet::SetCurrency("gems", 10);
    OpenArena();
    EXPECT_EQ(arena->DuelNumTxt->text, "12/12");
    ASSERT_TRUE(arena->CollectRewardBtn->gameObject()->activeSelf());
    ClickOn(*arena->CollectRewardBtn);
    EXPECT_EQ(Wallet::GetCurrency("gems"), 510);
    EXPECT_FALSE(arena->CollectRewardBtn->gameObject()->activeSelf());
    EXPECT_TRUE(arena->TimeNextObj->activeSelf());
    // The text reads days, hours, minutes and seconds, so 48 hours appear as two days.
    EXPECT_EQ(arena->TimeDuelAgainTxt->text, "02:00:00:00");
    // Called directly because the button is hidden by now; a second call must pay nothing.
    arena->DuelCollectReward();
    EXPECT_EQ(Wallet::GetCurrency("gems"), 510) << "collected once";
    // The count stays at 12 through the wait and returns to 0 only when the 48 hours are over.
    EXPECT_EQ(MyUserData::LoadUserData().DuelWinNum, 12);
    now = now.AddHours(48);
    Frames(2);
    EXPECT_EQ(arena->DuelNumTxt->text, "0/12");
    EXPECT_EQ(MyUserData::LoadUserData().DuelWinNum, 0);
    EXPECT_FALSE(MyUserData::LoadUserData().DuelRewardReady);
    EXPECT_FALSE(arena->TimeNextObj->activeSelf());
}

struct RankCase {
    int rank;
    const char* text;
};

// A rank on the board reads as its number with a plus sign, so 7 gives "7+", while 101 and the
// missing rank both give "100+".
TEST_F(ArenaTest, RanksPastTheBoardReadOneHundredPlus) {
    // A player id absent from the cache ranks kNoRank.
    for (const RankCase c :
         {RankCase{101, "100+"}, RankCase{7, "7+"}, RankCase{PlayModeControl::kNoRank, "100+"}}) {
        EXPECT_EQ(PopupArenaManager::RankText(c.rank), c.text) << c.rank;
    }
}

TEST_F(ArenaTest, TheBoardMarksTheOwnRowAndShowsTheOwnRank) {
    ArenaProfile();
    OpenMenuWithArena();
    std::vector<LeaderboarUserData> cache = Records(10, 5);
    // Records gives index 5 a power of 9995 and index 6 a power of 9994, so 9994.5 belongs between
    // them. That makes the own row the seventh, which the "7+" below relies on.
    cache.insert(cache.begin() + 6, Record("player-b", 5, 9994.5f));
    FillCache(cache);
    OpenArena();
    ClickOn(*arena->ShowLeaderboardBtn);
    Frames(40);
    ASSERT_TRUE(arena->Top50Popup->activeSelf());
    const std::vector<LeaderboardItem*> rows = BoardRows();
    ASSERT_EQ(rows.size(), 11u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Checked on each row, so a mark on somebody else's row fails as surely as a missing one
        // on the own row.
        EXPECT_EQ(rows[i]->Mebg->activeSelf(), rows[i]->LbUserData.Uid == "player-b") << i;
        EXPECT_EQ(rows[i]->SttTxt->text, std::to_string(i + 1));
    }
    EXPECT_EQ(arena->MeUi->RankNumTxt->text, "7+");
}

TEST_F(ArenaTest, TheInfoPopupSortsAllSixTypesIntoTheirOrder) {
    ArenaProfile();
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    OpenArena();
    LeaderboarUserData record = Record("six", 5, 1);
    // One item of each type, deliberately not in the expected order, so an unsorted popup would
    // fail.
    record.ListItemUse = {Item(EItemType::Energy), Item(EItemType::Weapon), Item(EItemType::Accelerator),
                          Item(EItemType::Shield), Item(EItemType::Core),   Item(EItemType::Gear)};
    arena->ShowPopupInfo(record);
    Frames(5);
    std::vector<EItemType> order;
    for (rs::Transform* child : arena->PopupLbUser->WarpItem->children()) {
        order.push_back(child->gameObject()->GetComponent<LBUserItem>()->_MyIten->ItemType);
    }
    EXPECT_EQ(order, (std::vector<EItemType>{EItemType::Weapon, EItemType::Core, EItemType::Gear,
                                             EItemType::Shield, EItemType::Energy, EItemType::Accelerator}));
    // The podium models are hidden while the info popup is open and have to return when it closes.
    EXPECT_FALSE(arena->TankModelWarp->activeSelf());
    arena->CloseInfoPopup();
    EXPECT_TRUE(arena->TankModelWarp->activeSelf());
}

TEST_F(ArenaTest, TheInfoPopupShowsTheRecordsNewestChapter) {
    ArenaProfile();
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    OpenArena();
    LeaderboarUserData record = Record("far", 5, 1);
    // Differs from the chapter 7 of the player's own profile, so the 9 in the text can come only
    // from the record.
    record.LastLevelUnlock = 9;
    arena->ShowPopupInfo(record);
    Frames(2);
    EXPECT_EQ(arena->PopupLbUser->ChapterTxt->text, rs::Localization::Get("Txt_chapter") + ": 9");
}

TEST_F(ArenaTest, ThePadOpensTheArenaReachesADuelAndBClosesIt) {
    ArenaProfile();
    OpenMenuWithArena();
    FillCache(Records(12, 5));
    Seconds(0.8f);
    ASSERT_TRUE(PadTo(*arena->ShowDuelBtn)) << "the entry button on the home tab";
    TapPad(rs::GamepadButton::South);
    // The delay constant is in seconds; the extra 0.1 leaves room for the opening to finish after
    // it.
    Seconds(PopupArenaManager::kOpenDelay + 0.1f);
    ASSERT_TRUE(arena->ArenaPopup->activeSelf()) << "A opens the arena";
    const std::vector<DuelItem*> rows = DuelRows();
    ASSERT_EQ(rows.size(), 6u);
    // Reaching the button only moves the selection, and the next check makes sure that no run
    // starts from that.
    EXPECT_TRUE(PadTo(*rows[2]->DuelBtn)) << "a duel button in the list";
    EXPECT_TRUE(runStarts.empty()) << "moving onto a duel starts none";
    TapPad(rs::GamepadButton::East);
    Seconds(PopupArenaManager::kBackDelay + 0.1f);
    EXPECT_FALSE(arena->ArenaPopup->activeSelf()) << "B closes the arena";
    EXPECT_FALSE(arena->TankModelWarp->activeSelf());
    // The exit popup may not exist at all, so a null pointer counts as not shown.
    EXPECT_FALSE(nav->ExitPopup && nav->ExitPopup->gameObject()->activeInHierarchy())
        << "B closes the arena, not the game";
}

TEST_F(ArenaTest, ThePodiumPlacesTheTopThreeTanksAndHidesPlacesWithoutARecord) {
    ArenaProfile();
    OpenMenuWithArena();
    // Two records for three places: the stronger one takes the first place, and the third has
    // nobody to show.
    FillCache({Record("a", 5, 300, 2), Record("b", 5, 200, 4)});
    OpenArena();
    ASSERT_TRUE(arena->ArenaPopup->activeSelf());
    EXPECT_TRUE(arena->ListTopTankInfo[0]->gameObject()->activeSelf());
    EXPECT_EQ(arena->ListTopTankInfo[0]->NamePlayer->text, "Name a");
    EXPECT_EQ(arena->ListTopTankInfo[0]->PowPlayer->text, "300");
    EXPECT_TRUE(arena->ListTopTankInfo[1]->gameObject()->activeSelf());
    EXPECT_FALSE(arena->ListTopTankInfo[2]->gameObject()->activeSelf());
    int models = 0;
    for (rs::Transform* child : arena->warpTankModel->children()) {
        // Only children with a TankModel count, since the parent may hold other objects as well.
        models += child->gameObject()->GetComponent<TankModel>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(models, 2);
}

}  // namespace
}  // namespace live_test
