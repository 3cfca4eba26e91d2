/*
 * Moves the fixture's clock and reopens the menu to check when the daily gems can be collected,
 * what they pay and how visits are counted. The state that carries over from one opening to the
 * next is the saved profile and the save store. The home group is looked up again after a
 * reopening before its members are read.
 */
#include <string>
#include <vector>

#include "menu/offers/OffersFixture.h"
#include "platform/data/SaveStore.h"

namespace menu_test {
namespace {

using DailyGemsTest = OffersTest;

bool Shown(const rs::Ref<rs::GameObject>& button) {
    // An empty reference counts as hidden, so a missing button fails only the checks that expect
    // it to show.
    return button && button->activeInHierarchy();
}

TEST_F(DailyGemsTest, CollectedAtTenTheButtonShowsAgainTheNextDayFromTenOnly) {
    now = rs::DateTime(2026, 3, 10, 10, 0, 0);
    OpenOffers([this](UserData& profile) {
        profile.SaveDateTime = true;
        profile.DailyMonthDateTime = now.AddDays(-2);
    });
    ASSERT_TRUE(Shown(group->BtnCollectMonth));
    EXPECT_EQ(group->TextMonthGemValue->text, "x580");
    const int before = Gems();
    ClickOn(*group->BtnCollectMonth);
    EXPECT_EQ(Gems() - before, 580);
    EXPECT_FALSE(Shown(group->BtnCollectMonth));
    EXPECT_TRUE(MyUserData::LoadUserData().DailyMonthCollect);

    // This is 23 hours 59 minutes after the collection, so the button must still be hidden; the
    // next step adds the last minute.
    now = rs::DateTime(2026, 3, 11, 9, 59, 0);
    OpenMenu();
    group = rs::FindObjectOfType<PopupLevelSelect>();
    EXPECT_FALSE(Shown(group->BtnCollectMonth));

    now = rs::DateTime(2026, 3, 11, 10, 0, 0);
    OpenMenu();
    group = rs::FindObjectOfType<PopupLevelSelect>();
    EXPECT_TRUE(Shown(group->BtnCollectMonth));
    EXPECT_EQ(group->TextMonthGemValue->text, "x580");
    group->CollectMonthClick();
    // Calls the handler again although the button is hidden by now. The total since the start
    // stays at 580 + 580 = 1160, so the repeat pays nothing.
    group->CollectMonthClick();
    EXPECT_EQ(Gems() - before, 1160);
    EXPECT_FALSE(Shown(group->BtnCollectMonth));
}

TEST_F(DailyGemsTest, ANewProfileFirstSeesTheButtonADayAfterItsFirstVisit) {
    const rs::DateTime first = now;
    OpenOffers();
    EXPECT_FALSE(Shown(group->BtnCollectMonth));
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_TRUE(profile.SaveDateTime);
    // The first visit stores its own time, and the day's wait below is measured from it.
    EXPECT_EQ(profile.DailyMonthDateTime, first);
    // 0.01 hours is 36 seconds, so this opening falls just short of the full day.
    now = first.AddHours(23.99);
    OpenMenu();
    group = rs::FindObjectOfType<PopupLevelSelect>();
    EXPECT_FALSE(Shown(group->BtnCollectMonth));
    now = first.AddHours(24);
    OpenMenu();
    group = rs::FindObjectOfType<PopupLevelSelect>();
    EXPECT_TRUE(Shown(group->BtnCollectMonth));
}

TEST_F(DailyGemsTest, VisitsAfterTheTutorialCountOneTwoZeroAndBeforeItNothingIsWritten) {
    OpenOffers();
    EXPECT_FALSE(rs::SaveStore::Default().HasKey(PopupLevelSelect::KeyPopupIap));
    UserData profile = MyUserData::LoadUserData();
    profile.TutUi = true;
    profile.IsNewTutUi = true;
    MyUserData::SaveUsetData(profile);
    // The tutorial flag is set in the profile and under its own key in the save store.
    rs::SaveStore::Default().SetBool("TutUi", true);
    std::vector<int> counts;
    for (int visit = 0; visit < 4; ++visit) {
        OpenMenu();
        // The default of -1 tells a key that was never written from a stored 0.
        counts.push_back(rs::SaveStore::Default().GetInt(PopupLevelSelect::KeyPopupIap, -1));
    }
    // The third visit brings the count back to 0 and the fourth starts over at 1.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1}));
}

}  // namespace
}  // namespace menu_test
