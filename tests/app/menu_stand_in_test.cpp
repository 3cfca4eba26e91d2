#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/launch/MenuStandIn.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyUserData.h"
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

// "Main Game" as shipped, with the stand-in in place of the test fixture's own menu scene.
class MenuStandInTest : public progression_test::MainGameRunTest {
protected:
    void SetUp() override {
        MainGameRunTest::SetUp();
        EXPECT_FALSE(MenuStandIn::RegisterUnlessMenuExists()) << "a registered menu is left in place";
        rs::SceneManager::Registry().erase(MenuStandIn::kMenuScene);
        ASSERT_TRUE(MenuStandIn::RegisterUnlessMenuExists());
        engine.AddSystem(&scenes);
    }
    void TearDown() override {
        engine.RemoveSystem(&scenes);
        MainGameRunTest::TearDown();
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

    SceneLog scenes;
};

TEST_F(MenuStandInTest, CollectingALostRunsResultsStartsAFreshRun) {
    EnterMainGame();
    const rs::Ref<InGameControler> firstRun(run);
    LethalHit();  // the one-time last hit point
    LethalHit();
    auto* results = rs::FindObjectOfType<VictoryPopupControl>();
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(results->LosePanel->gameObject()->activeSelf()) << "no video is ready, so the run is lost";
    Frames(1);
    scenes.loaded.clear();

    ClickOn(*results->LosePanel->CollectBtn->GetComponent<rs::RectTransform>());
    Frames(3);

    EXPECT_EQ(scenes.loaded, (std::vector<std::string>{"Main Menu", "Main Game"}));
    EXPECT_EQ(rs::SceneManager::activeSceneName(), "Main Game");
    EXPECT_FALSE(firstRun.alive()) << "the lost run's scene is gone";
    ASSERT_NE(InGameControler::Instance.get(), nullptr);
    const auto* newResults = rs::FindObjectOfType<VictoryPopupControl>();
    ASSERT_NE(newResults, nullptr);
    EXPECT_FALSE(newResults->LosePanel->gameObject()->activeSelf()) << "the new run shows no result panel";
    const Corvex::UnitPlayer* newTank = Corvex::GameControl::GetPlayer();
    ASSERT_NE(newTank, nullptr);
    EXPECT_EQ(newTank->hitPoint, newTank->GetFullHitPoint());
}

// A first launch passes the menu before its first run: the starter set is written and equipped,
// so the gun hits with the equipped items' attack, not the bare tank's.
TEST_F(MenuStandInTest, AFreshProfilesFirstRunCarriesTheStarterSet) {
    ASSERT_TRUE(engine.LoadSceneNow(MenuStandIn::kMenuScene));
    Frames(3);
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

TEST_F(MenuStandInTest, WithoutARunSceneTheStandInStaysEmptyInsteadOfLooping) {
    const rs::SceneManager::Builder run = rs::SceneManager::Registry().at(MenuStandIn::kRunScene);
    rs::SceneManager::Registry().erase(MenuStandIn::kRunScene);
    EXPECT_TRUE(engine.LoadSceneNow("_Screen/Main Menu"));
    Frames(5);
    rs::SceneManager::Register(MenuStandIn::kRunScene, run);  // for the tests after this one
    EXPECT_EQ(scenes.loaded, std::vector<std::string>{"Main Menu"});
    EXPECT_EQ(rs::SceneManager::activeSceneName(), "Main Menu");
    EXPECT_TRUE(log.Contains("no scene 'Main Game' is registered"));
}

}  // namespace
}  // namespace app_test
