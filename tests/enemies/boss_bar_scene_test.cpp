/*
 * Loads the real run scene and checks that announcing a boss puts one named, correctly filled bar
 * into its HUD, and that clearing the area removes it again.
 */
#include <gtest/gtest.h>

#include "core/framework/UnitAI.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TweenSystem.h"
#include "run/RunFixture.h"
#include "run/bosses/BossHpControl.h"

namespace enemies_test {
namespace {

// The run scene as authored: its HUD holds the boss bar area and its hidden bar.
class BossBarSceneTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine.AddSystem(&tweens);
    }
    void TearDown() override {
        // Scene objects go first, while the tween system is still registered, so nothing in the
        // scene outlives the system it may be using.
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    rs::TweenSystem tweens;
};

TEST_F(BossBarSceneTest, AnnouncedBossGetsANamedBarInTheHud) {
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(1);
    BossHpControl* area = BossHpControl::instant.get();
    ASSERT_NE(area, nullptr);
    rs::GameObject* object = rs::GameObject::Create("Boss");
    auto* boss = object->AddComponent<Corvex::UnitAI>();
    boss->unitName = "Warden";
    boss->useDropManager = false;
    boss->moveSpeed = 0;
    Frames(1);
    // Halving waits until a frame has passed, so the unit's start-up cannot overwrite it; the bar
    // should then read 0.5.
    boss->hitPoint = boss->hitPointFull / 2;
    MyEventManager::EvtBossSpawn.Raise(boss);
    Frames(1);
    ASSERT_EQ(area->ListUiHp.size(), 1u);
    const BossHpItem* bar = area->ListUiHp[0]->GetComponent<BossHpItem>();
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_EQ(bar->bossNameText->text, "Warden");
    EXPECT_FLOAT_EQ(bar->BossHpBar->fillAmount, 0.5f);
    area->RemoveUiHp();
    // Removal is checked a frame after the request.
    Frames(1);
    EXPECT_TRUE(area->ListUiHp.empty());
}

}  // namespace
}  // namespace enemies_test
