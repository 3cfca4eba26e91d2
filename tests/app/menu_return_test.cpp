#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyUserData.h"
#include "menu/shell/NavMenuControl.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "progression/MainGameFixture.h"
#include "run/request/InGameControler.h"
#include "run/results/PanelVicLose.h"
#include "run/results/VictoryPopupControl.h"

namespace app_test {
namespace {

// Every scene the engine builds, in order.
struct SceneLog : rs::EngineSystem {
    std::vector<std::string> loaded;
    void SceneLoaded(const std::string& name) override { loaded.push_back(name); }
};

// "Main Game" and "Main Menu" as shipped, in place of the test fixture's own menu scene.
class MenuReturnTest : public progression_test::MainGameRunTest {
protected:
    void SetUp() override {
        realMenu = rs::SceneManager::Registry().at("Main Menu");
        MainGameRunTest::SetUp();
        rs::SceneManager::Register("Main Menu", realMenu);
        engine.AddSystem(&scenes);
    }
    void TearDown() override {
        engine.RemoveSystem(&scenes);
        MainGameRunTest::TearDown();
        rs::SceneManager::Register("Main Menu", realMenu);
    }
    // A lethal hit, once the window for the previous hit has passed.
    void LethalHit() {
        Seconds(1);
        tank->immunityCounter = -1;
        tank->ApplyDamage(tank->hitPoint + 100000);
    }
    // Moves the mouse onto the middle of the element and clicks the left button.
    void ClickOn(const rs::RectTransform& element) {
        const auto corners = element.ScreenCorners();
        script.MoveMouse((corners[0] + corners[2]) * 0.5f);
        Frames(1);
        script.PressMouse(0);
        Frames(1);
        script.ReleaseMouse(0);
        Frames(1);
    }

    rs::SceneManager::Builder realMenu;
    SceneLog scenes;
};

TEST_F(MenuReturnTest, CollectingALostRunsResultsReturnsToTheMenusHomeTab) {
    EnterMainGame();
    const rs::Ref<InGameControler> lostRun(run);
    LethalHit();  // the one-time last hit point
    LethalHit();
    auto* results = rs::FindObjectOfType<VictoryPopupControl>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->LosePanel->gameObject()->activeSelf()) << "no video is ready, so the run is lost";
    Frames(1);
    scenes.loaded.clear();

    ClickOn(*results->LosePanel->CollectBtn->GetComponent<rs::RectTransform>());
    Seconds(2);

    EXPECT_EQ(scenes.loaded, std::vector<std::string>{"Main Menu"}) << "a returning player stays on the menu";
    EXPECT_EQ(rs::SceneManager::activeSceneName(), "Main Menu");
    EXPECT_FALSE(lostRun.alive()) << "the run's scene is gone";
    const auto* nav = rs::FindObjectOfType<NavMenuControl>();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->CurrentSceneNum, NavMenuControl::kHomeTab);
    EXPECT_TRUE(nav->ListScene[NavMenuControl::kHomeTab]->activeInHierarchy());
}

// A first launch passes the menu before its first run: the starter set is written and equipped,
// so the gun hits with the equipped items' attack, not the bare tank's.
TEST_F(MenuReturnTest, AFreshProfilesFirstRunCarriesTheStarterSet) {
    ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
    Seconds(1.2f);
    EXPECT_EQ(scenes.loaded, (std::vector<std::string>{"Main Menu", "Main Game"}));
    const std::vector<std::string> owned = MyUserData::LoadUserData().ListAllItem;
    ASSERT_EQ(owned.size(), 6u);
    for (const std::string& record : owned) {
        EXPECT_TRUE(GetItemValue::IsUsed(record)) << record;
    }
    const InGameControler* firstRun = InGameControler::Instance.get();
    ASSERT_NE(firstRun, nullptr);
    // Rookie Cannon 20, Scrap Gear 6 and Scrap Cell 8 on the bare tank's 3.
    EXPECT_FLOAT_EQ(firstRun->BaseDamage, 37);
    EXPECT_FLOAT_EQ(firstRun->GetDamage(), 37);
    const Corvex::UnitPlayer* firstTank = Corvex::GameControl::GetPlayer();
    ASSERT_NE(firstTank, nullptr);
    ASSERT_FALSE(firstTank->weaponList.empty());
    EXPECT_EQ(firstTank->weaponList.back()->ID, 1) << "the equipped cannon's gun";
}

}  // namespace
}  // namespace app_test
