/*
 * Opens the three event windows with the mouse, captures each and checks single pixels against the
 * colours its state should have. The tests run at a landscape and a portrait size, and Inside
 * confirms that the important buttons fit the window. Sample points are worked out from an
 * element's screen corners, so they follow the layout instead of fixed coordinates. Each capture
 * is taken before further clicks, since collecting the reward would remove what is being measured.
 */
#include <string>

#include "core/services/CurrencyTags.h"
#include "core/services/Wallet.h"
#include "live/LiveHome.h"
#include "live/gift/CheckZezaNoti.h"
#include "live/gift/ZezaGiftControl.h"
#include "live/rescue/SaveQueenControl.h"
#include "live/rescue/TheQueenBtn.h"
#include "live/seasonal/NoelPanelControl.h"
#include "menu/MenuWindowFixture.h"
#include "platform/runtime/World.h"

namespace menu_test {
namespace {

// The three event windows drawn through the real renderer, each opened from the home tab with
// the mouse.
class EventsScreenshotTest : public MenuWindowTest {
protected:
    void OpenHome(const std::function<void(UserData&)>& change = {}) {
        ReturningProfile(live_test::AtChapter(4, change));
        live_test::ClearHomeTabStore();
        OpenMenu();
        Frames(5);
    }
    // A point a tenth of the way in from the element's left edge, at its middle height.
    static glm::vec2 NearLeftEdge(const rs::Component& element) {
        const auto corners = element.GetComponent<rs::RectTransform>()->ScreenCorners();
        // An element spanning x 100 to 300 and y 40 to 80 gives the point (120, 60).
        return {corners[0].x + (corners[2].x - corners[0].x) * 0.1f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Each channel may be off by up to 29. For a red of 51 that accepts 22 to 80; a single channel
    // outside its range fails the match.
    static bool Near(const glm::ivec4& pixel, int r, int g, int b) {
        return std::abs(pixel.r - r) < 30 && std::abs(pixel.g - g) < 30 && std::abs(pixel.b - b) < 30;
    }
    // Puts the colour actually found into the failure message, which is what a maintainer needs
    // when a shade changes.
    static std::string Rgb(const glm::ivec4& pixel) {
        return std::to_string(pixel.r) + "," + std::to_string(pixel.g) + "," + std::to_string(pixel.b);
    }
};

TEST_P(EventsScreenshotTest, TheGiftBarShowsItsRevealedReward) {
    OpenHome();
    CheckZezaNoti* entry = rs::FindObjectOfType<CheckZezaNoti>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(Inside(*entry));
    ClickOn(*entry->gameObject());
    ZezaGiftControl* gift = entry->parrent.get();
    ASSERT_TRUE(gift->gameObject()->activeInHierarchy());
    // As many hearts as the level 0 bar holds, each followed by a wait longer than the cooldown;
    // the extra half second below lets the reward panel appear.
    for (int heart = 0; heart < 4; ++heart) {
        ClickOn(*gift->GiftBtn);
        Seconds(0.4f);
    }
    Seconds(0.5f);
    ASSERT_TRUE(gift->rewardPanel->activeInHierarchy());
    ASSERT_TRUE(Inside(*gift->BtnCollect));
    const rs::Image picture = Capture("gift_bar_reward");
    const glm::ivec4 collect = PixelAt(picture, NearLeftEdge(*gift->BtnCollect));
    EXPECT_TRUE(Near(collect, 51, 166, 77)) << "the collect button shows: " << Rgb(collect);
    const glm::ivec4 frame =
        PixelAt(picture, NearLeftEdge(*gift->FrameIcon->GetComponent<rs::RectTransform>()));
    // A negative check: at this point the window's own background colour would mean that the
    // reward's frame was not drawn over it.
    EXPECT_FALSE(Near(frame, 36, 26, 51)) << "the reward's frame covers the window: " << Rgb(frame);
    ClickOn(*gift->BtnCollect);
    EXPECT_FALSE(gift->rewardPanel->activeSelf());
}

TEST_P(EventsScreenshotTest, TheRescueWindowWithTwoLocksOpen) {
    OpenHome();
    // The wallet is changed after the first menu is up, so the world is destroyed and the menu
    // opened again. The new rescue window then starts from 2 open slots and 3 keys. Pointers are
    // looked up only after the rebuild, as objects of the first menu are gone.
    Wallet::SetCurrency(CurrencyId(ETagQueen::lockslot), 2);
    Wallet::SetCurrency(CurrencyId(ETagQueen::queenkey), 3);
    engine.world().DestroyAll();
    OpenMenu();
    Frames(5);
    TheQueenBtn* entry = rs::FindObjectOfType<TheQueenBtn>();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(Inside(*entry));
    ClickOn(*entry->OpenBtn);
    SaveQueenControl* rescue = SaveQueenControl::_instance.get();
    ASSERT_TRUE(entry->windowShown());
    const rs::Image picture = Capture("rescue_two_locks_open");
    // With a slot count of 2, locks 0 and 1 are open, lock 2 is the active one, and the later ones
    // are shut; 3 and 6 stand for those.
    for (int lock : {0, 1}) {
        const glm::ivec4 pixel =
            PixelAt(picture, NearLeftEdge(*rescue->ListQueenLock[static_cast<size_t>(lock)]));
        EXPECT_TRUE(Near(pixel, 31, 26, 46)) << "lock " << lock << " is open: " << Rgb(pixel);
    }
    for (int lock : {3, 6}) {
        const glm::ivec4 pixel =
            PixelAt(picture, NearLeftEdge(*rescue->ListQueenLock[static_cast<size_t>(lock)]));
        EXPECT_TRUE(Near(pixel, 64, 56, 77)) << "lock " << lock << " is still shut: " << Rgb(pixel);
    }
    const glm::ivec4 active = PixelAt(picture, NearLeftEdge(*rescue->ListQueenLock[2]));
    // Only a lower bound on red is tested. The open colour reaches at most 60 within the tolerance
    // and the shut one 93, so more than 110 cannot be mistaken for either.
    EXPECT_GT(active.r, 110) << "the active lock glows: " << Rgb(active);
    EXPECT_TRUE(Inside(*rescue->Playbtn));
}

TEST_P(EventsScreenshotTest, TheLadderMarksTheHighestRungReached) {
    OpenHome([](UserData& profile) {
        profile.IsFirstNoel = false;
        profile.NoelDate = rs::DateTime::Now();
        profile.NoelTreeNum = 500;
    });
    NoelPanelControl* panel = NoelPanelControl::_instance.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Inside(*panel->OpenBtn));
    ClickOn(*panel->OpenBtn);
    Frames(2);
    ASSERT_TRUE(panel->PopupNoelObj->activeInHierarchy());
    const rs::Image picture = Capture("noel_ladder_marker");
    // Samples much closer to the edge than NearLeftEdge: on a row 1000 pixels wide this is 4
    // pixels in, against 100, so it lands on the marker at the rim and not on the row's body.
    const auto edge = [](const rs::Component& row) {
        const auto corners = row.GetComponent<rs::RectTransform>()->ScreenCorners();
        return glm::vec2{corners[0].x + (corners[2].x - corners[0].x) * 0.004f,
                         (corners[0].y + corners[2].y) * 0.5f};
    };
    const glm::ivec4 marked = PixelAt(picture, edge(*panel->listGiftItem[2]));
    EXPECT_TRUE(marked.r > 200 && marked.g > 150 && marked.b < 100) << "rung 2 is marked: " << Rgb(marked);
    // Rungs 0 and 1 lie below the marked one and rung 3 above it. None may show the marker's
    // yellow, so the marker belongs to one rung and does not trail down the ladder.
    for (int rung : {0, 1, 3}) {
        const glm::ivec4 pixel = PixelAt(picture, edge(*panel->listGiftItem[static_cast<size_t>(rung)]));
        EXPECT_FALSE(pixel.r > 200 && pixel.g > 150 && pixel.b < 100)
            << "rung " << rung << ": " << Rgb(pixel);
    }
    EXPECT_TRUE(Inside(*panel->GoNoelBtn));
}

INSTANTIATE_TEST_SUITE_P(Sizes, EventsScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, hence the x between the numbers, as in 1280x720.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace menu_test
