/*
 * Drives the tree event's popup in a real menu scene by clicking its buttons, then checks the
 * panel, the saved profile, the wallet, the toasts and the analytics log. Open writes a profile
 * and hands over to Reopen, which rebuilds the scene from the save and fetches the panel again.
 * Time comes from the fixture's own clock, so ticket periods are set by moving the stored start
 * back, not by waiting. Available and Marked turn the rows into lists of rung numbers that the
 * tests compare whole.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "live/LiveHome.h"
#include "live/seasonal/NoelLadder.h"
#include "live/seasonal/NoelPanelControl.h"
#include "menu/MenuSceneFixture.h"
#include "menu/topbar/QueenMessage.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/data/DateTime.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace menu_test {
namespace {

// With one fixed instant, the period starts that the panel saves can be compared exactly.
const rs::DateTime kNow(2026, 12, 20, 9, 30, 0);
// The six wallet ids a random resource can end up in, as the resource test counts them;
// "resrandom" is left out and checked on its own.
const std::vector<std::string> kResources = {"resgun",    "rescore",   "resgear",
                                             "resshield", "resenergy", "resaccelerator"};

class SeasonalTreeTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // The lambda reads the member at each call, so a test that changes now moves the time at
        // once.
        rs::DateTime::SetClock([this] { return now; });
    }
    void TearDown() override {
        // The clock holds a pointer to this fixture, so it has to be reset before the fixture is
        // destroyed.
        rs::DateTime::ResetClock();
        MenuSceneTest::TearDown();
    }
    // The profile is loaded, changed and saved, not made new, so a second Open in one test keeps
    // whatever the change does not set. The change runs last and therefore wins over the defaults.
    void Open(const std::function<void(UserData&)>& change = {}) {
        ReturningProfile([&](UserData& profile) {
            live_test::ClearHomeTab(profile);
            if (change) {
                change(profile);
            }
        });
        Reopen();
    }
    void Reopen() {
        live_test::ClearHomeTabStore();
        engine.world().DestroyAll();
        OpenMenu();
        // The old panel went with the old world; any panel or row pointer kept from before a
        // Reopen is dangling.
        panel = NoelPanelControl::_instance.get();
        ASSERT_NE(panel, nullptr);
        ClickOn(*panel->OpenBtn);
        ASSERT_TRUE(panel->PopupNoelObj->activeInHierarchy());
    }
    // A profile that has seen the event, its ticket period started at that time.
    static std::function<void(UserData&)> Period(const rs::DateTime& start, int tickets, int trees = 0) {
        // Captured by value, because the returned function runs after the arguments are gone.
        // IsFirstNoel must be false for the stored date and tickets to survive the opening; a
        // profile without this starts with four tickets and the current time.
        return [=](UserData& profile) {
            profile.IsFirstNoel = false;
            profile.NoelDate = start;
            profile.NoelTicket = tickets;
            profile.NoelTreeNum = trees;
        };
    }
    std::vector<int> Available() const {
        std::vector<int> rows;
        for (const auto& row : panel->listGiftItem) {
            if (row->IsAvaliable) {
                rows.push_back(row->NoelOrderID);
            }
        }
        return rows;
    }
    std::vector<int> Marked() const {
        std::vector<int> rows;
        for (const auto& row : panel->listGiftItem) {
            if (row->CurrentLine->activeSelf()) {
                rows.push_back(row->NoelOrderID);
            }
        }
        return rows;
    }
    static std::string LastToast() {
        rs::Transform* holder = TogleMessageControl::_instance->transform();
        // Searched from the last child back, so with several toasts on screen the latest added one
        // is read. An empty string means there was no toast, or one without a text.
        for (int i = holder->childCount() - 1; i >= 0; --i) {
            if (const QueenMessage* toast = holder->GetChild(i)->gameObject()->GetComponent<QueenMessage>()) {
                return toast->IMessage ? toast->IMessage->text : std::string();
            }
        }
        return {};
    }
    static glm::vec2 Centre(const rs::GameObject& object) {
        const auto corners = object.GetComponent<rs::RectTransform>()->ScreenCorners();
        // Corners 0 and 2 lie on a diagonal, so their mean is the middle.
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Which resources a draw gives is random, so only the sum over all six can be predicted.
    static int Resources() {
        int sum = 0;
        for (const std::string& id : kResources) {
            sum += Wallet::GetCurrency(id);
        }
        return sum;
    }

    rs::DateTime now = kNow;
    NoelPanelControl* panel = nullptr;
};

// The gap between rungs grows by 154 each time: 154, 308, 462 and so on. That makes rung i cost 10
// + 77 * i * (i + 1), for example 10 + 77 * 12 = 934 for rung 3.
TEST(SeasonalLadder, ThresholdsGrowByTheTriangleRule) {
    const std::vector<int> expected = {10, 164, 472, 934, 1550, 2320, 3244, 4322, 5554, 6940, 8480};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(NoelLadder::Threshold(static_cast<int>(i)), expected[i]) << "rung " << i;
    }
}

TEST_F(SeasonalTreeTest, ANewPlayerHasFourTicketsAndNoRungYet) {
    Open();
    EXPECT_EQ(panel->TicketNumtxt->text, "4");
    EXPECT_EQ(panel->PineTreeNumTxt->text, "0");
    // Guards the indexing below; a shorter list would be read past its end.
    ASSERT_GE(panel->listGiftItem.size(), 10u);
    EXPECT_EQ(panel->listGiftItem[0]->ItemScore, 10);
    EXPECT_EQ(panel->listGiftItem[1]->ItemScore, 164);
    EXPECT_EQ(panel->listGiftItem[2]->ItemScore, 472);
    EXPECT_EQ(panel->listGiftItem[2]->NoelScoreTxt->text, "472");
    EXPECT_TRUE(Available().empty());
    // The opening itself ends the first-time state and saves the start of the first ticket period.
    EXPECT_FALSE(MyUserData::LoadUserData().IsFirstNoel);
    EXPECT_EQ(MyUserData::LoadUserData().NoelDate, kNow);
}

TEST_F(SeasonalTreeTest, TheMarkerSitsOnTheHighestRungReachedFromTheSecondOn) {
    struct Case {
        int trees;
        std::vector<int> available;
        std::vector<int> marked;
    };
    // A threshold counts as reached when met exactly: 164 trees open rung 1, 163 do not. Rung 0
    // can be collected from 10 trees on but does not get the marker.
    for (const Case& c : {Case{500, {0, 1, 2}, {2}}, Case{164, {0, 1}, {1}}, Case{163, {0}, {}},
                          Case{10, {0}, {}}, Case{9, {}, {}}}) {
        Open(Period(kNow, 4, c.trees));
        EXPECT_EQ(Available(), c.available) << c.trees << " trees";
        EXPECT_EQ(Marked(), c.marked) << c.trees << " trees";
    }
}

TEST_F(SeasonalTreeTest, EachPlayCostsATicketAndTheFifthIsRefused) {
    Open();
    for (int play = 1; play <= 4; ++play) {
        ClickOn(*panel->GoNoelBtn);
        ASSERT_EQ(runStarts.size(), static_cast<size_t>(play));
        EXPECT_EQ(runStarts.back().mode, MyPlayMode::eventNoel);
        EXPECT_EQ(MyUserData::LoadUserData().NoelTicket, 4 - play);
        // The play left for the run scene, so the menu is built again before the next click. The
        // clock stands still meanwhile, so no refill can hide a spent ticket.
        Reopen();
    }
    ClickOn(*panel->GoNoelBtn);
    EXPECT_EQ(runStarts.size(), 4u);
    EXPECT_EQ(LastToast(), rs::Localization::Get("noel_NotTicket"));
    // The refused press is neither counted nor logged: the total stays at 4 and the last line is
    // still Time_4.
    EXPECT_EQ(MyUserData::LoadUserData().TotalNoelPlayNum, 4);
    EXPECT_EQ(AnalyticsValues("NoelPlay").back(), "Time_4");
}

TEST_F(SeasonalTreeTest, TicketsAreSetToSixAtTheEightHourMarkNeverAdded) {
    struct Case {
        double hoursAgo;
        int tickets;
        int expected;
    };
    // Exactly 8 hours is enough, 7.9 is not. After 30 hours, more than three periods, 5 tickets
    // still become 6, since the refill sets the number whatever was left or missed.
    for (const Case& c : {Case{8, 2, 6}, Case{8, 0, 6}, Case{7.9, 2, 2}, Case{30, 5, 6}}) {
        Open(Period(kNow.AddHours(-c.hoursAgo), c.tickets));
        Frames(2);
        const UserData profile = MyUserData::LoadUserData();
        EXPECT_EQ(profile.NoelTicket, c.expected) << c.hoursAgo << " h";
        // The 7.9 hour case has no refill, so its date and text are not looked at here.
        if (c.expected != c.tickets) {
            EXPECT_EQ(profile.NoelDate, kNow) << "a new period starts at the tick";
            EXPECT_EQ(panel->TicketNumtxt->text, "6");
        }
    }
    Open(Period(kNow, 6));
    for (int play = 0; play < 6; ++play) {
        ClickOn(*panel->GoNoelBtn);
        Reopen();
    }
    EXPECT_EQ(runStarts.size(), 6u);
    ClickOn(*panel->GoNoelBtn);
    EXPECT_EQ(runStarts.size(), 6u) << "the seventh play of a period is refused";
}

TEST_F(SeasonalTreeTest, TheCountdownShowsWhatIsLeftOfThePeriod) {
    // The period began 5:20:03 ago, and 8:00:00 less that leaves 2:39:57.
    Open(Period(kNow.AddHours(-5).AddMinutes(-20).AddSeconds(-3), 3));
    Frames(2);
    EXPECT_EQ(panel->CooldownTimeTxt->text, rs::Localization::Get("Txt_refeshCooldown") + ": 02:39:57");
}

TEST_F(SeasonalTreeTest, AResourceRungBecomesThreeRandomResourcesAtTheNextRefresh) {
    // Makes sure the ladder's data still has a resource gift on this rung, without which the
    // checks below would mean nothing.
    ASSERT_EQ(NoelLadder::Load()->ListGift[0].GiftType, NoelGiftType::Res);
    Open(Period(kNow, 4, 10));
    const int before = Resources();
    ClickOn(*panel->listGiftItem[0]->BuyNoelBtn);
    EXPECT_EQ(Resources() - before, 3);
    // Nothing is left under the random id: the gift has already been turned into three concrete
    // resources when the click returns.
    EXPECT_EQ(Wallet::GetCurrency("resrandom"), 0);
    EXPECT_TRUE(panel->listGiftItem[0]->CompleteObj->activeSelf());
    EXPECT_FALSE(panel->listGiftItem[0]->BuyNoelBtn->gameObject()->activeSelf());
    EXPECT_EQ(AnalyticsValues("NoelCollectReward"), std::vector<std::string>{"Lv_0"});
}

TEST_F(SeasonalTreeTest, ACollectedRungStaysCollectedAfterARestartAndPaysOnce) {
    // 200 trees lie between 164 and 472, so rungs 0 and 1 are open and only rung 1 gets collected.
    Open(Period(kNow, 4, 200));
    const int gems = Wallet::GetCurrency("gems");
    const int paid = NoelLadder::Load()->ListGift[1].Value;
    ASSERT_EQ(NoelLadder::Load()->ListGift[1].GiftType, NoelGiftType::Gem);
    ClickOn(*panel->listGiftItem[1]->BuyNoelBtn);
    // Collecting hides the button, so the second attempt calls the panel directly; the gem count
    // below must show one payment only.
    panel->CollectNoelItem(1, true);
    EXPECT_EQ(Wallet::GetCurrency("gems") - gems, paid);
    Reopen();
    EXPECT_TRUE(panel->listGiftItem[1]->CompleteObj->activeSelf());
    EXPECT_FALSE(panel->listGiftItem[1]->BuyNoelBtn->gameObject()->activeSelf());
    EXPECT_FALSE(panel->listGiftItem[0]->CompleteObj->activeSelf());
}

TEST_F(SeasonalTreeTest, ARungNotYetReachedIsRefused) {
    // 100 trees are short of the 164 for rung 1. Its button can still be clicked, and the refusal
    // comes as a toast with nothing paid or flagged.
    Open(Period(kNow, 4, 100));
    const int gems = Wallet::GetCurrency("gems");
    ClickOn(*panel->listGiftItem[1]->BuyNoelBtn);
    EXPECT_EQ(LastToast(), rs::Localization::Get("noel_NotAvaliable"));
    EXPECT_EQ(Wallet::GetCurrency("gems"), gems);
    EXPECT_FALSE(MyUserData::LoadUserData().ListNoelCollect[1]);
}

TEST_F(SeasonalTreeTest, FlagsStoredForAShorterLadderAreExtendedToEveryRung) {
    Open([](UserData& profile) {
        // Rung 11 costs 10 + 77 * 132 = 10174 trees, so 20000 open the whole ladder of twelve. The
        // ten stored flags are two short, and flag 3 shows that extending the list keeps the old
        // entries.
        Period(kNow, 4, 20000)(profile);
        profile.ListNoelCollect.assign(10, false);
        profile.ListNoelCollect[3] = true;
    });
    const size_t rungs = panel->ListGift.size();
    ASSERT_EQ(rungs, 12u);
    std::vector<bool> flags = MyUserData::LoadUserData().ListNoelCollect;
    ASSERT_EQ(flags.size(), rungs);
    EXPECT_TRUE(flags[3]);
    const size_t items = MyUserData::LoadUserData().ListAllItem.size();
    ASSERT_EQ(panel->ListGift[11].GiftType, NoelGiftType::Item);
    // The wheel over the ladder brings its last rung into view.
    script.MoveMouse(Centre(*panel->WarpGift->transform()->parent()->gameObject()));
    // Each wheel step gets a frame of its own to be handled. The click below needs the row on
    // screen, as it goes through the mouse.
    for (int step = 0; step < 40; ++step) {
        script.Scroll(-1);
        Frames(1);
    }
    ClickOn(*panel->listGiftItem[11]->BuyNoelBtn);
    EXPECT_TRUE(MyUserData::LoadUserData().ListNoelCollect[11]);
    EXPECT_EQ(MyUserData::LoadUserData().ListAllItem.size(), items + 1) << "the last rung's item is granted";
}

}  // namespace
}  // namespace menu_test
