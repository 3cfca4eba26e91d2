#include <string>

#include "menu/leveltrack/LevelTrackFixture.h"
#include "menu/offers/OffersFixture.h"
#include "menu/offers/PopupMonthCard.h"
#include "menu/shell/ExitPopupControl.h"

namespace menu_test {
namespace {

// The home group's offer popups played with the pad alone: the stick moves the highlight, A
// confirms, B goes back, and going back from a popup closes it without asking to quit.
class OffersPadTest : public OffersTest {
protected:
    void Confirm() { TapPad(rs::GamepadButton::South); }
    void GoBack() { TapPad(rs::GamepadButton::East); }
    bool ExitPopupShown() const {
        return nav->ExitPopup && nav->ExitPopup->gameObject()->activeInHierarchy();
    }
    // Steers onto the home group's button and presses it.
    void OpenByPad(const rs::Ref<rs::GameObject>& button) {
        ASSERT_TRUE(button && button->activeInHierarchy());
        ASSERT_TRUE(PadTo(*button)) << button->name();
        Confirm();
        Seconds(0.3f);
    }
};

// How the player goes back from a popup: the pad's B or the keyboard's Escape.
class OffersBackTest : public OffersPadTest, public testing::WithParamInterface<bool> {
protected:
    void GoBackTheParamWay() {
        if (GetParam()) {
            GoBack();
        } else {
            Back();
            Frames(1);
        }
    }
};

TEST_P(OffersBackTest, TheMonthCardsOpenByPadShowTheirAmountsAndGoingBackClosesOnlyThem) {
    OpenOffers();
    Seconds(0.5f);
    OpenByPad(group->BtnMonthCard);
    const auto* popup = group->popupChest->GetComponent<PopupMonthCard>();
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy()) << "the month cards show";
    EXPECT_EQ(popup->SliverPurchaseValue->text, "x650");
    EXPECT_EQ(popup->GoldDailyPurchaseValue->text, "x400");
    GoBackTheParamWay();
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy()) << "going back closes the month cards";
    EXPECT_FALSE(ExitPopupShown()) << "going back from a popup does not ask to quit";
    EXPECT_EQ(nav->CurrentSceneNum, NavMenuControl::kHomeTab);
}

INSTANTIATE_TEST_SUITE_P(Ways, OffersBackTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "PadB" : "Escape");
});

TEST_F(OffersPadTest, TheLevelTrackPaysTwoLanesByPadAndBClosesIt) {
    OpenOffers([](UserData& profile) {
        profile.PlayerLevel = 5;
        profile.ListProboostItem = TrackRows({3, 5, 10});
    });
    Seconds(0.5f);
    PopupProBoost* track = LevelTrackOf(*group);
    ASSERT_NE(track, nullptr);
    OpenByPad(group->BtnProBoost);
    ASSERT_TRUE(track->gameObject()->activeInHierarchy()) << "the level track shows";
    ASSERT_EQ(track->ListRows.size(), 3u);
    const int before = Gems();
    ASSERT_TRUE(PadTo(*track->ListRows[0]->FreeBtn)) << "row 0's free lane";
    Confirm();
    EXPECT_EQ(Gems() - before, 10);
    ASSERT_TRUE(PadTo(*track->ListRows[1]->x2Btn)) << "row 1's x2 lane";
    Confirm();
    EXPECT_EQ(Gems() - before, 10 + 22);
    EXPECT_EQ(track->IsItemReady, 4);
    GoBack();
    EXPECT_FALSE(track->gameObject()->activeInHierarchy()) << "B closes the level track";
    EXPECT_FALSE(ExitPopupShown());
}

}  // namespace
}  // namespace menu_test
