/*
 * Plays the gift bar, the rescue window and the seasonal ladder with gamepad input and checks what
 * each one saves or pays. The tests share one path: prepare the profile, open the menu, move the
 * focus with PadTo, press South to act and, in the window tests, East to close. PadTo is asserted
 * before each Confirm, because Confirm acts on whatever has the focus. Closing must not raise the
 * exit popup, so those tests end by checking that too.
 */
#include "core/services/CurrencyTags.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "live/LiveHome.h"
#include "live/gift/CheckZezaNoti.h"
#include "live/gift/ZezaGiftControl.h"
#include "live/rescue/QueenLock.h"
#include "live/rescue/SaveQueenControl.h"
#include "live/rescue/TheQueenBtn.h"
#include "live/seasonal/NoelGiftItem.h"
#include "live/seasonal/NoelPanelControl.h"
#include "menu/MenuSceneFixture.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/World.h"

namespace menu_test {
namespace {

// The home tab's three event windows played with the pad alone: each reached by the stick and
// A, acted on, and closed by B without the quit question.
class EventsPadTest : public MenuSceneTest {
protected:
    // The caller's change is handed over with chapter 4 and applied before OpenMenu, so the event
    // panels come up with the dates, tickets and tree counts that a test needs.
    void OpenHome(const std::function<void(UserData&)>& change = {}) {
        ReturningProfile(live_test::AtChapter(4, change));
        live_test::ClearHomeTabStore();
        OpenMenu();
        Seconds(0.8f);
    }
    void Confirm() { TapPad(rs::GamepadButton::South); }
    void GoBack() { TapPad(rs::GamepadButton::East); }
    // Also false when nav has no ExitPopup.
    bool ExitPopupShown() const {
        return nav->ExitPopup && nav->ExitPopup->gameObject()->activeInHierarchy();
    }
};

TEST_F(EventsPadTest, TheGiftBarFillsByPadPaysItsRewardAndBClosesIt) {
    OpenHome();
    CheckZezaNoti* entry = rs::FindObjectOfType<CheckZezaNoti>();
    ASSERT_NE(entry, nullptr);
    ZezaGiftControl& gift = *entry->parrent;
    ASSERT_TRUE(PadTo(*entry)) << "the gift bar's button";
    Confirm();
    ASSERT_TRUE(gift.gameObject()->activeInHierarchy()) << "the gift bar shows";
    ASSERT_TRUE(PadTo(*gift.GiftBtn)) << "the heart button";
    // Four hearts fill the bar at level 0. The 0.4 s after each press outlasts the heart button's
    // cooldown; a press made sooner would not be counted and the bar would stay short.
    for (int heart = 0; heart < 4; ++heart) {
        Confirm();
        Seconds(0.4f);
    }
    Seconds(0.5f);
    ASSERT_TRUE(gift.rewardPanel->activeInHierarchy()) << "the fourth heart reveals a reward";
    // The level is saved as 1 by the fourth heart itself, before the reward is collected.
    EXPECT_EQ(ZezaGiftControl::LoadZezaGift().GiftLevel, 1);
    ASSERT_TRUE(PadTo(*gift.BtnCollect)) << "the reward's collect button";
    Confirm();
    Seconds(0.3f);
    EXPECT_FALSE(gift.rewardPanel->activeSelf()) << "the reward is collected";
    GoBack();
    EXPECT_FALSE(gift.gameObject()->activeInHierarchy()) << "B closes the gift bar";
    EXPECT_FALSE(ExitPopupShown());
}

TEST_F(EventsPadTest, TheRescueWindowTakesAKeyByPadAndBClosesIt) {
    // Exactly one key is granted, and before the menu opens. The checks below then read as a move:
    // the wallet goes from 1 to 0 while slot 0 of the saved profile goes to 1.
    Wallet::SetCurrency(CurrencyId(ETagQueen::queenkey), 1);
    OpenHome();
    TheQueenBtn* entry = rs::FindObjectOfType<TheQueenBtn>(true);
    SaveQueenControl* rescue = SaveQueenControl::_instance.get();
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(rescue, nullptr);
    ASSERT_TRUE(PadTo(*entry->OpenBtn)) << "the rescue event's button";
    Confirm();
    ASSERT_TRUE(entry->windowShown()) << "the rescue window shows";
    ASSERT_TRUE(PadTo(*rescue->ListQueenLock[0]->ItemBtn)) << "the first lock";
    Confirm();
    EXPECT_EQ(MyUserData::LoadUserData().ListKeySlots[0], 1) << "the key went into the first lock";
    EXPECT_EQ(Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey)), 0);
    GoBack();
    EXPECT_FALSE(entry->windowShown()) << "B closes the rescue window";
    EXPECT_FALSE(ExitPopupShown());
}

TEST_F(EventsPadTest, TheSeasonalLadderPaysARungByPadAndBClosesIt) {
    OpenHome([](UserData& profile) {
        profile.IsFirstNoel = false;
        profile.NoelDate = rs::DateTime::Now();
        // The ladder needs a tree count high enough for rung 0: 500 reaches it, as the IsAvaliable
        // assertion below confirms before the pad tries to collect.
        profile.NoelTicket = 4;
        profile.NoelTreeNum = 500;
    });
    NoelPanelControl* panel = NoelPanelControl::_instance.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PadTo(*panel->OpenBtn)) << "the seasonal event's button";
    Confirm();
    Frames(2);
    ASSERT_TRUE(panel->PopupNoelObj->activeInHierarchy()) << "the ladder shows";
    ASSERT_FALSE(panel->listGiftItem.empty());
    NoelGiftItem& first = *panel->listGiftItem[0];
    ASSERT_TRUE(first.IsAvaliable);
    ASSERT_TRUE(PadTo(*first.BuyNoelBtn)) << "rung 0's collect button";
    Confirm();
    EXPECT_TRUE(panel->listGiftItem[0]->CompleteObj->activeSelf()) << "rung 0 is collected";
    GoBack();
    EXPECT_FALSE(panel->PopupNoelObj->activeInHierarchy()) << "B closes the ladder";
    EXPECT_FALSE(ExitPopupShown());
}

TEST_F(EventsPadTest, TheSeasonalPlayButtonStartsARunByPadForATicket) {
    OpenHome([](UserData& profile) {
        profile.IsFirstNoel = false;
        profile.NoelDate = rs::DateTime::Now();
        profile.NoelTicket = 4;
    });
    NoelPanelControl* panel = NoelPanelControl::_instance.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PadTo(*panel->OpenBtn));
    Confirm();
    Frames(2);
    ASSERT_TRUE(PadTo(*panel->GoNoelBtn)) << "the ladder's play button";
    Confirm();
    // One recorded start means the single press did not launch the run twice. The ticket is spent
    // at that moment, so the saved count reads 4 - 1 = 3.
    ASSERT_EQ(runStarts.size(), 1u);
    EXPECT_EQ(runStarts[0].mode, MyPlayMode::eventNoel);
    EXPECT_EQ(MyUserData::LoadUserData().NoelTicket, 3);
}

}  // namespace
}  // namespace menu_test
