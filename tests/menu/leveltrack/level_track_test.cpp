/*
 * Checks the level track's rules without looking at pixels: which rows can be pressed, what each
 * lane pays, how the badge counts down and how a purchase is recorded. Rows live in the stored
 * profile and the popup builds its views from them, so tests prepare the profile first and then
 * read both sides.
 */
#include <string>
#include <vector>

#include "menu/leveltrack/LevelTrackFixture.h"
#include "menu/leveltrack/LevelTrackRows.h"
#include "menu/offers/OffersFixture.h"

namespace menu_test {
namespace {

using LevelTrackTest = OffersTest;

// The middle row sits exactly at the player's level, which tests that reaching a level is enough
// and passing it is not needed.
void AtLevelFive(UserData& profile) {
    profile.PlayerLevel = 5;
    profile.ListProboostItem = TrackRows({3, 5, 10});
}

TEST_F(LevelTrackTest, ReachedRowsArePressableAndTheBadgeCountsTheirLanesUntilAllAreCollected) {
    OpenOffers(AtLevelFive);
    PopupProBoost* track = LevelTrackOf(*group);
    ASSERT_NE(track, nullptr);
    // Built when the menu came up, the popup still closed.
    EXPECT_FALSE(track->gameObject()->activeSelf());
    ASSERT_EQ(track->ListRows.size(), 3u);
    // Two reached rows with three lanes each give 6; the locked row adds nothing.
    EXPECT_EQ(track->IsItemReady, 6);
    EXPECT_TRUE(track->NotiProBoost->activeSelf());
    for (size_t row = 0; row < 3; ++row) {
        const bool reached = row < 2;
        EXPECT_EQ(track->ListRows[row]->FreeBtn->IsInteractable(), reached) << row;
        EXPECT_EQ(track->ListRows[row]->x1Btn->IsInteractable(), reached) << row;
        EXPECT_EQ(track->ListRows[row]->x2Btn->IsInteractable(), reached) << row;
        const int base = 10 * static_cast<int>(row + 1);
        EXPECT_EQ(track->ListRows[row]->x2txt->text, "x" + std::to_string(base + 2)) << row;
    }
    ClickOn(*group->BtnProBoost);
    ASSERT_TRUE(track->gameObject()->activeSelf());
    const int before = Gems();
    for (int collected = 1; collected <= 6; ++collected) {
        // Turns a running number into a row and a lane: for 5, (5 - 1) / 3 is row 1 and (5 - 1) %
        // 3 is 1, the x1 lane.
        const size_t row = static_cast<size_t>((collected - 1) / 3);
        BoostListItem& view = *track->ListRows[row];
        rs::Button* lane = (collected - 1) % 3 == 0   ? view.FreeBtn.get()
                           : (collected - 1) % 3 == 1 ? view.x1Btn.get()
                                                      : view.x2Btn.get();
        ClickOn(*lane);
        EXPECT_EQ(track->IsItemReady, 6 - collected);
    }
    EXPECT_EQ(Gems() - before, 10 + 11 + 12 + 20 + 21 + 22);
    EXPECT_FALSE(track->NotiProBoost->activeSelf());
    EXPECT_TRUE(track->ListRows[0]->FreeCheck->activeSelf());
    // A press on the locked row pays nothing, so the total stays at 33 + 63 = 96.
    ClickOn(*track->ListRows[2]->FreeBtn);
    EXPECT_EQ(Gems() - before, 96);
}

TEST_F(LevelTrackTest, ACollectedLaneGivesNothingMore) {
    OpenOffers(AtLevelFive);
    PopupProBoost* track = LevelTrackOf(*group);
    ASSERT_NE(track, nullptr);
    const int before = Gems();
    // Rows count from 0, so this one has base 20 and its x1 lane pays 21. Calling the method
    // directly skips the button, so the second call has to be refused by the stored flag.
    track->x1Collect(1);
    track->x1Collect(1);
    EXPECT_EQ(Gems() - before, 21);
    EXPECT_TRUE(MyUserData::LoadUserData().ListProboostItem[1].x1Collect);
}

TEST_F(LevelTrackTest, ANewProfileGetsTheAuthoredRowsAndLaterChangesDoNotReachIt) {
    OpenOffers();
    const LevelTrackRows* shipped = LevelTrackRows::Load();
    ASSERT_NE(shipped, nullptr);
    std::vector<int> levels;
    for (const ProboostItem& row : MyUserData::LoadUserData().ListProboostItem) {
        levels.push_back(row.LevelReward);
    }
    std::vector<int> authored;
    for (const ProboostItem& row : shipped->ListBoostData) {
        authored.push_back(row.LevelReward);
    }
    EXPECT_EQ(levels, authored);
    PopupProBoost* track = LevelTrackOf(*group);
    // Replaces the popup's authored rows with two others and rebuilds. The stored rows have to
    // win, because a profile keeps the rows it was first given, along with what was collected from
    // them.
    track->ListBoostData = TrackRows({1, 2});
    track->BoostItemInit();
    EXPECT_EQ(MyUserData::LoadUserData().ListProboostItem.size(), shipped->ListBoostData.size());
    EXPECT_EQ(track->ListRows.size(), shipped->ListBoostData.size());
}

TEST_F(LevelTrackTest, ALevelTrackDeliveryCountsAPurchaseAndOpensNoLaneItself) {
    OpenOffers(AtLevelFive);
    PopupProBoost* track = LevelTrackOf(*group);
    group->OpenProBoost();
    Frames(1);
    // Read after the popup has opened and a frame has run, so the difference covers the purchase
    // alone.
    const int purchases = TaskExp(ETaskType::PurchaseTime);
    rs::Store::Buy("pro_boost_two");
    EXPECT_EQ(TaskExp(ETaskType::PurchaseTime) - purchases, 1);
    // Still 6, since the delivery collects no lane for the player; each one still has to be
    // pressed.
    EXPECT_EQ(track->IsItemReady, 6);
    EXPECT_FALSE(track->X1BoostButton->activeSelf());
    EXPECT_FALSE(track->X2BoostButton->activeSelf());
    EXPECT_FALSE(track->X2TextBoost->text.empty());
}

}  // namespace
}  // namespace menu_test
