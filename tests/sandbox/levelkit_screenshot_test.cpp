/*
 * Draws the level's UI into pictures and tests chosen pixels for the colours that show its state.
 * The fixture opens a hidden window, adds a renderer to the harness's engine, and skips the test
 * where no window can be opened. The test sets hit points, currency and perk selection directly,
 * opens one panel after another, lets each settle for some frames, and then captures. Sample
 * points are given as fractions of a widget's rectangle, so the checks follow the layout instead
 * of fixed screen positions.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/sandbox/LevelKitHarness.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "progression/PlayerPerk.h"
#include "progression/ui/UIGameOver.h"
#include "progression/ui/UILevelPerkMenu.h"
#include "progression/ui/UIMainControl.h"
#include "progression/ui/UIPerkTab.h"
#include "progression/ui/UIStatsTab.h"
#include "progression/ui/UIWeaponAbilityTab.h"
#include "support/TestPaths.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// LevelKit drawn through the real window and renderer (offscreen driver, hidden window) at
// 1280x720, the pictures written next to the tests.
class LevelKitScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        rs::WindowSettings settings;
        settings.width = 1280;
        settings.height = 720;
        settings.hidden = true;
        settings.vsync = false;
        std::string error;
        // On a skip the test body does not run but TearDown still does, with kit and renderer
        // null; that is why TearDown tests kit first.
        if (!window.Open(settings, error)) {
            GTEST_SKIP() << "no GL context here: " << error;
        }
        kit = std::make_unique<LevelKitHarness>(23);
        renderer = std::make_unique<rs::Renderer>(&window);
        renderer->SetPresentEnabled(false);
        kit->engine().AddSystem(renderer.get());
    }
    void TearDown() override {
        if (kit) {
            // The objects go while the renderer is still registered and alive; the renderer is
            // then taken out of the engine before kit.reset() destroys that engine.
            kit->engine().world().DestroyAll();
            kit->engine().RemoveSystem(renderer.get());
        }
        kit.reset();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            kit->Frame(kFrame);
        }
    }
    rs::Image Capture(const std::string& file) {
        // The request has to come before the tick, since that tick draws the picture. A capture
        // therefore also moves the game on by one frame.
        renderer->CaptureNextFrame();
        kit->engine().Tick(kFrame);
        const rs::Image& picture = renderer->capturedFrame();
        std::string error;
        EXPECT_TRUE(picture.SavePng(std::string(rs_test::BinaryDir()) + "/" + file, error)) << error;
        return picture;
    }
    // Reads the pixel at a fraction of the way from corner 0 to the opposite corner 2, on each
    // axis separately, which suits upright rectangles. With corners at x 100 and 300, an x of 0.25
    // reads column 150.
    static glm::ivec4 At(const rs::Image& picture, const rs::RectTransform& rect, float x, float y) {
        const auto corners = rect.ScreenCorners();
        const glm::vec2 point = corners[0] + (corners[2] - corners[0]) * glm::vec2(x, y);
        return picture.Pixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static const rs::RectTransform& RectOf(const rs::Ref<rs::GameObject>& object) {
        return *object->GetComponent<rs::RectTransform>();
    }
    // The three tests exclude one another: red needs g below 90 while the others need it above
    // 150, and green needs r below 110 where yellow needs it above 180.
    static bool Red(const glm::ivec4& p) { return p.r > 150 && p.g < 90 && p.b < 90; }
    static bool Green(const glm::ivec4& p) { return p.g > 150 && p.r < 110 && p.b < 130; }
    static bool Yellow(const glm::ivec4& p) { return p.r > 180 && p.g > 160 && p.b < 120; }

    // Declared first so that it is destroyed last: the renderer holds a pointer to it.
    rs::Window window;
    std::unique_ptr<rs::Renderer> renderer;
    std::unique_ptr<LevelKitHarness> kit;
};

TEST_F(LevelKitScreenshotTest, MenuBarsAndPerkMarksWeaponHighlightAndGameOverTitle) {
    Frames(30);
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    ASSERT_NE(tank, nullptr);
    auto* store = dynamic_cast<Corvex_Progression::PlayerPerk*>(tank->GetPlayerPerk());
    ASSERT_NE(store, nullptr);
    // Without this, regeneration during the frames before the capture could move the bar off its
    // half.
    tank->hpRegenRate = 0;
    tank->hitPoint = tank->GetFullHitPoint() * 0.5f;
    store->perkCurrency = 1;
    auto* menu = Corvex_UI::UILevelPerkMenu::instance.get();
    ASSERT_NE(menu, nullptr);
    Corvex_UI::UIPerkTab& grid = *menu->uiPerkTab;
    ASSERT_GE(grid.perkItemList.size(), 3u);
    grid.OnPurchaseButton();  // the first perk, for the one currency
    // Moves the selection off the bought perk, so the first three items each show a different
    // mark: purchased, unavailable and selected.
    grid.OnPerkItem(grid.perkItemList[2].rootObj.get(), 0);
    Corvex_UI::UIMainControl::ShowLevelPerkMenu();
    Frames(30);

    const rs::Image shot = Capture("levelkit_menu_1280x720.png");
    ASSERT_EQ(shot.width, 1280);
    const rs::RectTransform& hpBar = *menu->uiStatsTab->sliderHP->GetComponent<rs::RectTransform>();
    // The samples at 0.25 and 0.8 lie well to either side of the expected fill edge at 0.5, so
    // small layout shifts do not matter.
    EXPECT_TRUE(Red(At(shot, hpBar, 0.25f, 0.5f))) << "the hit-point bar is filled at a quarter";
    EXPECT_FALSE(Red(At(shot, hpBar, 0.8f, 0.5f))) << "and empty past its half";
    EXPECT_TRUE(Green(At(shot, RectOf(grid.perkItemList[0].rootObj), 0.04f, 0.5f)))
        << "the bought perk shows its purchased mark";
    EXPECT_TRUE(Red(At(shot, RectOf(grid.perkItemList[1].rootObj), 0.04f, 0.5f)))
        << "the perk out of reach shows its unavailable mark";
    EXPECT_TRUE(Yellow(At(shot, RectOf(grid.perkItemList[2].rootObj), 0.04f, 0.5f))) << "the selection";

    Corvex_UI::UIMainControl::CloseLevelPerkMenu();
    Frames(30);
    Corvex_UI::UIWeaponAbilityTab::TurnTabOn();
    Frames(2);
    const rs::Image tab = Capture("levelkit_weapon_tab_1280x720.png");
    auto* weapons = Corvex_UI::UIWeaponAbilityTab::instance.get();
    ASSERT_NE(weapons, nullptr);
    ASSERT_GE(weapons->weaponItemList.size(), 2u);
    EXPECT_TRUE(Yellow(At(tab, RectOf(weapons->weaponItemList[0].rootObj), 0.04f, 0.5f)))
        << "the weapon in hand is highlighted";
    EXPECT_FALSE(Yellow(At(tab, RectOf(weapons->weaponItemList[1].rootObj), 0.04f, 0.5f)));
    Corvex_UI::UIWeaponAbilityTab::TurnTabOff();

    Corvex_UI::UIGameOver::Show(true);
    Frames(30);
    const rs::Image over = Capture("levelkit_game_over_1280x720.png");
    const rs::RectTransform& title =
        *Corvex_UI::UIGameOver::instance->lbTitle->GetComponent<rs::RectTransform>();
    int bright = 0;
    // Samples a grid of about 49 by 9 points over the title, because where the letters fall is not
    // known beforehand; more than 10 bright hits count as drawn text.
    for (float x = 0.02f; x < 1; x += 0.02f) {
        for (float y = 0.1f; y < 1; y += 0.1f) {
            const glm::ivec4 pixel = At(over, title, x, y);
            // Blue is left out of the test, so white and yellow letters both count.
            bright += pixel.r > 200 && pixel.g > 190 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 10) << "the title is drawn";
    EXPECT_EQ(Corvex_UI::UIGameOver::instance->lbTitle->text, "Level Cleared!");
}

}  // namespace
