/*
 * Checks the offer buttons, their popups and the double-damage icon by the pixels that are drawn
 * and by mouse clicks at screen positions. Each test enters a run with a nearly indestructible
 * tank, captures the window before and after an action, and compares points placed relative to the
 * objects' own rectangles, so the same checks serve both window sizes. Object state is checked
 * beside the pixels, which separates a wrong state from a wrong drawing. The captures are named by
 * window size.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/ads/GameAdsComtrol.h"
#include "live/offers/GameAdsOffers.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Image.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "progression/MainGameWindowFixture.h"
#include "progression/ui/UIPauseMenu.h"
#include "run/waves/SpawnControler.h"

namespace live_test {
namespace {

// The run screen with its offer buttons, and the double-damage icon once the offer is taken,
// drawn through the real renderer on the offscreen driver at a landscape and a portrait size.
class OffersScreenshotTest : public progression_test::MainGameWindowTest,
                             public testing::WithParamInterface<glm::ivec2> {
protected:
    // The menu builder is taken before the base set-up runs, so TearDown can restore it whatever
    // that set-up registers under the same name. The window is then opened at the size of the
    // test's parameter.
    void SetUp() override {
        realMenu = rs::SceneManager::Registry().at("Main Menu");
        MainGameRunTest::SetUp();
        OpenWindow(GetParam().x, GetParam().y);
        rs::Screen::SetSize(GetParam().x, GetParam().y);
    }
    // The run scene entered with a tank no enemy can end, once its offer buttons have come up; null
    // when the run could not be entered (the reason is reported).
    GameAdsOffers* EnterSturdyRun() {
        EnterMainGame();
        // EnterMainGame can fail or skip without returning a value, so this is checked before the
        // tank is touched.
        if (HasFatalFailure() || IsSkipped()) {
            return nullptr;
        }
        // Both the full and the current value are raised, so the tank starts at full health and
        // outlasts the waits and captures.
        tank->hitPointFull = 1e9f;
        tank->hitPoint = 1e9f;
        Seconds(2.5f);
        auto* offers = rs::FindObjectOfType<GameAdsOffers>();
        EXPECT_NE(offers, nullptr) << "the run scene holds its offers";
        return offers;
    }
    // The game's own menu scene is put back for the menu's fixtures in this binary.
    void TearDown() override {
        // The base tear-down goes first, so nothing it does to the scene registry can undo the
        // restored menu.
        progression_test::MainGameWindowTest::TearDown();
        rs::SceneManager::Register("Main Menu", realMenu);
    }
    // A capture called run_offer_buttons at 1280 by 720 becomes run_offer_buttons_1280x720.png, so
    // the two sizes do not overwrite each other.
    std::string Name(const std::string& what) const {
        return what + "_" + std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y) + ".png";
    }
    // Turns fractions of an object's rectangle into a screen point by interpolating between
    // opposite corners. For corners (100, 200) and (300, 260), the fractions 0.08 and 0.5 give
    // (116, 230).
    static glm::vec2 Within(const rs::GameObject& object, float x, float y) {
        const auto corners = object.GetComponent<rs::RectTransform>()->ScreenCorners();
        return corners[0] + (corners[2] - corners[0]) * glm::vec2(x, y);
    }
    // Corner 0 is taken as the smallest and corner 2 as the largest point. Touching the window's
    // edge still counts as inside.
    bool Inside(const rs::GameObject& object) const {
        const auto corners = object.GetComponent<rs::RectTransform>()->ScreenCorners();
        return corners[0].x >= 0 && corners[0].y >= 0 && corners[2].x <= GetParam().x &&
               corners[2].y <= GetParam().y;
    }
    // Fractions of a pixel are cut off, and the point has to lie inside the picture.
    static glm::ivec4 At(const rs::Image& picture, glm::vec2 point) {
        return picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // Held from SetUp to TearDown, across the time when the fixture may have its own menu
    // registered.
    rs::SceneManager::Builder realMenu;
};

TEST_P(OffersScreenshotTest, TheFourOfferButtonsAndTheDoubleDamageIconWithItsCounter) {
    GameAdsOffers* offers = EnterSturdyRun();
    if (offers == nullptr) {
        return;
    }
    struct Button {
        rs::Button* button;
        glm::ivec4 face;
    };
    // The expected face colours as red, green, blue and alpha; the loop below compares the first
    // three channels and leaves alpha out.
    const Button buttons[] = {{offers->X2DamageAdsBtn.get(), {191, 76, 64, 255}},
                              {offers->Hp100AdsBtn.get(), {76, 166, 89, 255}},
                              {offers->Off50DamageAdsBtn.get(), {76, 115, 204, 255}},
                              {offers->OnFireAdsBtn.get(), {217, 128, 38, 255}}};
    const rs::Image before = Capture(Name("run_offer_buttons"));
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.button->gameObject()->name());
        ASSERT_TRUE(Inside(*b.button->gameObject()));
        // Sampled close to the side at half height, because the whole comparison rests on one
        // point of plain face colour.
        const glm::ivec4 pixel = At(before, Within(*b.button->gameObject(), 0.08f, 0.5f));
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(pixel[channel], b.face[channel], 12) << "channel " << channel;
        }
    }
    EXPECT_FALSE(offers->IconEffectx2Dmg->activeSelf());

    offers->X2DamageAdsBtn->Press();
    offers->PopupX2DmgBtn->Press();
    const rs::Image after = Capture(Name("run_double_damage_icon"));
    ASSERT_TRUE(offers->IconEffectx2Dmg->activeSelf());
    const glm::vec2 iconPoint = Within(*offers->IconEffectx2Dmg, 0.06f, 0.94f);
    // Read from the capture made before the offer was taken, at the same screen point, because the
    // translucent plate lets 15 % of this colour through.
    const glm::ivec4 behindIcon = At(before, iconPoint);
    ASSERT_TRUE(Inside(*offers->IconEffectx2Dmg));
    EXPECT_EQ(offers->Txtx2Dmg->text, "3");
    const glm::ivec4 icon = At(after, iconPoint);
    // The icon's dark plate, 85 % opaque, over what showed there before.
    const auto plate = [&behindIcon](int channel, float value) {
        return 0.85f * value + 0.15f * behindIcon[channel];
    };
    // With a red of 100 behind the icon the expected value is 0.85 * 25.5 + 0.15 * 100, about
    // 36.7, and 10 either way is accepted.
    EXPECT_NEAR(icon.r, plate(0, 25.5f), 10);
    EXPECT_NEAR(icon.g, plate(1, 30.6f), 10);
    EXPECT_NEAR(icon.b, plate(2, 45.9f), 10);
    const glm::vec2 counter = Within(*offers->Txtx2Dmg->gameObject(), 0.5f, 0.5f);
    // Which pixels the digit covers depends on its shape, so a block 17 wide and 21 high around
    // the centre is searched and a single gold pixel is enough.
    bool lit = false;
    for (int dx = -8; dx <= 8 && !lit; ++dx) {
        for (int dy = -10; dy <= 10 && !lit; ++dy) {
            const glm::ivec4 p = At(after, counter + glm::vec2(dx, dy));
            lit = p.r > 200 && p.g > 180 && p.b < 140;
        }
    }
    EXPECT_TRUE(lit) << "the counter's gold digit is drawn";
    // Compares the spot where the button's face was with its old colour, using red and green only.
    // A pixel of (150, 60) against the face's (191, 76) differs by 41 + 16 = 57 and passes.
    const glm::ivec4 gone = At(after, Within(*offers->warpBtnX2, 0.08f, 0.5f));
    EXPECT_GT(std::abs(gone.r - buttons[0].face.r) + std::abs(gone.g - buttons[0].face.g), 40)
        << "the taken offer's button is gone";
}

// The pause panel's dim backdrop lies over the offer buttons: they show dimmed under it and a
// click on one reaches the backdrop, not the offer.
TEST_P(OffersScreenshotTest, ThePausePanelDimsTheOfferButtonsAndTakesTheirClicks) {
    GameAdsOffers* offers = EnterSturdyRun();
    if (offers == nullptr) {
        return;
    }
    const rs::Button* const buttons[] = {offers->X2DamageAdsBtn.get(), offers->Hp100AdsBtn.get(),
                                         offers->Off50DamageAdsBtn.get(), offers->OnFireAdsBtn.get()};
    // Taken before Escape, so each button is compared with its own undimmed look.
    const rs::Image before = Capture(Name("run_offers_before_pause"));
    script.TapKey(rs::KeyCode::Escape);
    Frames(40);  // the panel fades in on real time
    auto* pause = Corvex_UI::UIPauseMenu::instance.get();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->gameObject()->activeInHierarchy()) << "Escape opens the pause panel";
    const rs::Image paused = Capture(Name("run_offers_paused"));
    for (const rs::Button* button : buttons) {
        SCOPED_TRACE(button->gameObject()->name());
        ASSERT_TRUE(Inside(*button->gameObject()));
        const glm::vec2 point = Within(*button->gameObject(), 0.08f, 0.5f);
        const glm::ivec4 face = At(before, point);
        const glm::ivec4 dimmed = At(paused, point);
        // The sum of the channels must fall by more than a quarter: a face of 191 + 76 + 64 = 331
        // has to drop below 248.
        EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (face.r + face.g + face.b) * 3 / 4)
            << "the backdrop darkens the button: " << dimmed.r << "," << dimmed.g << "," << dimmed.b;
        // The first hit is the one that receives the click, so it must belong to the pause panel.
        // The real click that follows confirms this through the popups.
        const std::vector<rs::EventSystem::Hit> hits =
            rs::EventSystem::Current().RaycastAll(Within(*button->gameObject(), 0.5f, 0.5f));
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits.front().object->transform()->IsChildOf(pause->transform()))
            << "the click goes to " << hits.front().object->name();
        ClickAt(Within(*button->gameObject(), 0.5f, 0.5f));
        // All four popups are checked after each click, so an offer opened by the wrong button is
        // caught too.
        for (const rs::GameObject* popup : {offers->PopupX2Damage.get(), offers->PopupHp.get(),
                                            offers->Popup50Damage.get(), offers->PopupOnfire.get()}) {
            EXPECT_FALSE(popup->activeInHierarchy()) << popup->name() << " opened under the pause";
        }
        EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "the offer is still there after the pause";
    }
    // Clicks on the backdrop must not close the panel either; had it closed, the later buttons
    // would have been clicked without cover.
    EXPECT_TRUE(pause->gameObject()->activeInHierarchy());
}

// Each buff popup is declined with the mouse by its close mark inside the window: time runs
// again, the pause is allowed again and that offer is gone for the run.
TEST_P(OffersScreenshotTest, EachBuffPopupClosesByItsCloseMark) {
    GameAdsOffers* offers = EnterSturdyRun();
    if (offers == nullptr) {
        return;
    }
    struct Case {
        const char* name;
        rs::Button* open;
        rs::GameObject* holder;
        rs::GameObject* popup;
        rs::Button* close;
    };
    const Case cases[] = {
        {"double damage", offers->X2DamageAdsBtn.get(), offers->warpBtnX2.get(), offers->PopupX2Damage.get(),
         offers->PopupX2CloseBtn.get()},
        {"full heal", offers->Hp100AdsBtn.get(), offers->warpBtnHp.get(), offers->PopupHp.get(),
         offers->PopupHpCloseBtn.get()},
        {"shield", offers->Off50DamageAdsBtn.get(), offers->warpBtnShield.get(), offers->Popup50Damage.get(),
         offers->PopupOff50CloseBtn.get()},
        {"fire road", offers->OnFireAdsBtn.get(), offers->warpBtnFire.get(), offers->PopupOnfire.get(),
         offers->PopupOnFireCloseBtn.get()},
    };
    // The cases share one run, so each popup has to give back time and the pause before the next
    // one can be opened.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.close, nullptr) << "the popup has a close mark";
        // Clicks by screen position instead of calling Press, so the button must also be reachable
        // by the mouse.
        ClickAt(Within(*c.open->gameObject(), 0.5f, 0.5f));
        ASSERT_TRUE(c.popup->activeInHierarchy());
        ASSERT_EQ(rs::Time::timeScale(), 0);
        ASSERT_FALSE(run->PauseReady);
        const rs::Image shown = Capture(Name(std::string("run_offer_popup_") + c.name));
        ASSERT_TRUE(Inside(*c.close->gameObject())) << "the close mark lies inside the window";
        const glm::ivec4 mark = At(shown, Within(*c.close->gameObject(), 0.1f, 0.5f));
        // Ranges are used instead of an exact colour: strong red with little green and blue.
        EXPECT_TRUE(mark.r > 170 && mark.g < 100 && mark.b < 80)
            << "the close mark is drawn red: " << mark.r << "," << mark.g << "," << mark.b;

        ClickAt(Within(*c.close->gameObject(), 0.5f, 0.5f));
        EXPECT_FALSE(c.popup->activeInHierarchy());
        EXPECT_EQ(rs::Time::timeScale(), 1);
        EXPECT_TRUE(run->PauseReady);
        EXPECT_FALSE(c.holder->activeInHierarchy()) << "the offer is gone for the run";
    }
    // Checked once after all four popups were declined, so a grant from any of them that sets one
    // of these flags would still show.
    const GameAdsComtrol* ads = GameAdsComtrol::Instance.get();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->Is_X2DamageNum) << "declining grants nothing";
    EXPECT_FALSE(ads->Is_ShieldNum);
    EXPECT_FALSE(ads->Is_OnfireNum);
}

// Every test above runs once in each window, landscape first and then portrait.
INSTANTIATE_TEST_SUITE_P(Sizes, OffersScreenshotTest,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1080, 1920)));

}  // namespace
}  // namespace live_test
