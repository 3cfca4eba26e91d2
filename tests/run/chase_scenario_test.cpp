#include <map>

#include <glm/glm.hpp>

#include "RunFixture.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenSystem.h"
#include "run/waves/SpawnControler.h"
#include "support/ChapterProfile.h"

namespace run_test {
namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// "Main Game" with its physics and navigation, played by a tank that never moves nor fires.
class ChaseScenarioTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine.AddSystem(&tweens);
        engine.AddSystem(&navigation);
    }
    void TearDown() override {
        engine.world().DestroyAll();
        engine.RemoveSystem(&navigation);
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    // Each agent enemy of the director, where it was first seen standing.
    void NoteSpawns() {
        for (const rs::Ref<Corvex::UnitAI>& enemy : SpawnControler::_instance->ListActiveEnemy) {
            if (enemy && enemy->agent != nullptr && !spawns.contains(enemy.get())) {
                spawns[enemy.get()] = enemy->transform()->position();
            }
        }
    }

    rs::PhysicsWorld physics{engine};
    rs::NavigationSystem navigation;
    rs::TweenSystem tweens;
    std::map<const Corvex::UnitAI*, glm::vec3> spawns;
};

TEST_F(ChaseScenarioTest, AnIdleTankIsReachedAndHurtByTheFirstFightsChasers) {
    test_support::SaveChapterProfile(1);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    ASSERT_NE(navigation.navMesh(), nullptr) << "the run scene carries its navigation surface";
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(SpawnControler::_instance, nullptr);
    tank->DisableFire();  // no gun kills: whatever happens to the enemies is their own doing
    const glm::vec3 stand = tank->transform()->position();
    const float full = tank->hitPoint;

    constexpr int kLimitFrames = 60 * 30;  // a minute of game time
    int frame = 0;
    for (; frame < kLimitFrames && tank->hitPoint >= full; ++frame) {
        engine.Tick(1.0f / 30.0f);
        NoteSpawns();
    }
    EXPECT_LT(tank->hitPoint, full) << "hurt within a minute";
    EXPECT_LT(Flat(tank->transform()->position(), stand), 0.01f) << "the tank stood still";
    ASSERT_FALSE(spawns.empty()) << "the first fight sends agent enemies";

    int closed = 0;
    int alive = 0;
    for (const rs::Ref<Corvex::UnitAI>& enemy : SpawnControler::_instance->ListActiveEnemy) {
        const auto spawn = enemy ? spawns.find(enemy.get()) : spawns.end();
        if (spawn == spawns.end()) {
            continue;
        }
        ++alive;
        const glm::vec3 now = enemy->transform()->position();
        // Moved at least two metres, and that much nearer the tank than where it came in.
        closed += Flat(now, spawn->second) > 2 && Flat(now, stand) < Flat(spawn->second, stand) - 2 ? 1 : 0;
    }
    ASSERT_GT(alive, 0);
    EXPECT_GE(closed * 2, alive) << closed << " of " << alive << " agent enemies closed in on the tank after "
                                 << frame / 30.0f << " s";
}

}  // namespace
}  // namespace run_test
