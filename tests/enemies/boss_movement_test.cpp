/*
 * Checks two bosses that move themselves: one that draws idle, walk or rush stages, and one that
 * keeps picking points on a circle around the tank. Stage draws are made predictable by installing
 * a random source with constant bits, and positions are compared after stepping simulated time.
 * The random source, the player and the time scale are shared state, so a test that changes the
 * source or the time scale has it put back afterwards.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "enemies/HazardFixture.h"
#include "platform/runtime/Time.h"
#include "run/bosses/BossAiMoveFoward.h"
#include "run/bosses/BossAiRandomMovement.h"

namespace enemies_test {
namespace {

// Hands out the same bits on every draw, so a whole-number draw always lands on one stage.
class FixedSource : public rs::RandomSource {
public:
    explicit FixedSource(uint32_t bits) : bits_(bits) {}
    uint32_t NextU32() override { return bits_; }
    void Seed(uint64_t /*seed*/) override {}

private:
    uint32_t bits_;
};

// The lowest, middle and highest 32-bit values steer the draw to idle, walk and rush. 0x80000000
// is half the range, so it falls in the middle one of three equal parts.
constexpr uint32_t kIdle = 0;
constexpr uint32_t kWalk = 0x80000000u;
constexpr uint32_t kRun = 0xFFFFFFFFu;

class ChargingBossTest : public HazardTest {
protected:
    void TearDown() override {
        // The installed source may be the member `fixed`, which dies with the fixture, so the
        // regular one goes back in first.
        rs::Random::Install(&random);
        HazardTest::TearDown();
    }
    // Affects draws from now on, including the next stage of a boss that is already out.
    void Always(uint32_t bits) {
        fixed = FixedSource(bits);
        rs::Random::Install(&fixed);
    }
    // An inactive boss template: no chase of its own, a turret speed to freeze and a warning arrow.
    UnitAI* BossTemplate() {
        UnitAI* boss = Enemy({0, 0, 0}, false, [](UnitAI& unit) {
            unit.moveSpeed = 0;
            unit.turretTrackingSpeed = 90;
            unit.isBoss = true;
        });
        boss->gameObject()->SetActive(false);
        rs::GameObject* arrow = rs::GameObject::Create("ArrowHint");
        arrow->transform()->SetParent(boss->transform());
        arrow->SetActive(false);
        boss->gameObject()->AddComponent<BossAiMoveFoward>()->ArrowHint = arrow;
        return boss;
    }
    // Builds a fresh template on each call. Tests that need the same instance back from the pool
    // keep their own template instead.
    BossAiMoveFoward* Boss(const glm::vec3& at) {
        UnitAI* boss = Take(BossTemplate(), at);
        return boss->GetComponent<BossAiMoveFoward>();
    }
    static bool ArrowShown(const BossAiMoveFoward* boss) { return boss->ArrowHint->activeSelf(); }
    static glm::vec3 At(const BossAiMoveFoward* boss) { return boss->transform()->position(); }

    FixedSource fixed{0};
};

TEST_F(ChargingBossTest, RushAimsTenTimesBeyondTheTankAndChargesOneSecondWithAFrozenTurret) {
    Always(kRun);
    tank->transform()->SetPosition({0, 0, 5});
    BossAiMoveFoward* boss = Boss({0, 0, 0});
    Seconds(0.5f);
    EXPECT_TRUE(ArrowShown(boss));
    EXPECT_FALSE(boss->RunStage);
    EXPECT_EQ(At(boss), glm::vec3(0, 0, 0));  // the wind-up stands still
    // At 1.1 s the one-second wind-up is over and the charge has begun.
    Seconds(0.6f);
    ASSERT_TRUE(boss->RunStage);
    // The target is the tank's position plus ten times the offset from the boss: 5 + 10 * 5 = 55.
    EXPECT_LT(rs::Math::Distance(boss->pointC, {0, 0, 55}), 1e-3f);
    EXPECT_FALSE(ArrowShown(boss));
    EXPECT_FLOAT_EQ(boss->UnitAiEnemy->turretTrackingSpeed, 0);
    tank->transform()->SetPosition({10, 0, 5});  // the charge does not follow
    // At 2.05 s the charge has lasted its second, covering about 15 units, and the turret has its
    // speed back.
    Seconds(0.95f);
    EXPECT_FALSE(boss->RunStage);
    EXPECT_FLOAT_EQ(boss->UnitAiEnemy->turretTrackingSpeed, 90);
    EXPECT_NEAR(At(boss).z, 15, 0.8f);
    EXPECT_FLOAT_EQ(At(boss).x, 0);
    EXPECT_TRUE(ArrowShown(boss));  // the next rush's wind-up
}

TEST_F(ChargingBossTest, IdleStandsStillAndWalkHeadsForTheTank) {
    Always(kIdle);
    tank->transform()->SetPosition({0, 0, 20});
    BossAiMoveFoward* idle = Boss({-10, 0, 0});
    Seconds(4);
    EXPECT_EQ(At(idle), glm::vec3(-10, 0, 0));
    EXPECT_TRUE(idle->IdleStage);
    EXPECT_FALSE(ArrowShown(idle));

    Always(kWalk);
    BossAiMoveFoward* walker = Boss({0, 0, 0});
    Seconds(1);
    EXPECT_TRUE(walker->WalkStage);
    EXPECT_NEAR(At(walker).z, 3, 0.2f);
    EXPECT_NEAR(At(walker).x, 0, 1e-4f);
}

TEST_F(ChargingBossTest, StagesAreDrawnAtRandomAndMayRepeat) {
    tank->transform()->SetPosition({0, 0, 200});
    UnitAI* prefab = BossTemplate();
    auto* mover = prefab->GetComponent<BossAiMoveFoward>();
    // Equal stage lengths make each sample, taken every 2 s from 0.5 s on, fall half a second into
    // a stage. For a rush that is during the wind-up, which is why the arrow identifies it.
    mover->IdleTime = mover->WalkTime = mover->RushTime = 2;
    mover->Walkspeed = 0;
    BossAiMoveFoward* boss = Take(prefab, {0, 0, 0})->GetComponent<BossAiMoveFoward>();
    std::vector<int> stages;
    Seconds(0.5f);
    for (int i = 0; i < 30; ++i) {
        // -1 stands for no recognisable stage and must not occur.
        stages.push_back(boss->IdleStage ? 0 : boss->WalkStage ? 1 : ArrowShown(boss) ? 2 : -1);
        Seconds(2);
    }
    int repeats = 0;
    for (size_t i = 1; i < stages.size(); ++i) {
        repeats += stages[i] == stages[i - 1] ? 1 : 0;
    }
    // With an even draw among three stages, 30 samples without a single repeat have a chance of
    // (2/3)^29, about 8 in a million.
    EXPECT_GT(repeats, 0);
    for (int stage : {0, 1, 2}) {
        EXPECT_NE(std::find(stages.begin(), stages.end(), stage), stages.end()) << stage;
    }
    EXPECT_EQ(std::find(stages.begin(), stages.end(), -1), stages.end());
}

TEST_F(ChargingBossTest, WithoutATankWalksToTheOriginAndSaysSo) {
    Always(kWalk);
    Corvex::GameControl::SetPlayer(nullptr);
    BossAiMoveFoward* boss = Boss({0, 0, 2});
    Seconds(1);
    // At about 3 units a second the 2 units take under 0.7 s, so this also shows that the boss
    // stops at the origin without overshooting.
    EXPECT_LT(rs::Math::Distance(At(boss), {0, 0, 0}), 1e-4f);
    EXPECT_GT(LogCount("Player Null -- Or Dead"), 0);
}

TEST_F(ChargingBossTest, NothingMovesWhilePaused) {
    Always(kWalk);
    tank->transform()->SetPosition({0, 0, 20});
    BossAiMoveFoward* boss = Boss({0, 0, 0});
    Seconds(0.5f);
    rs::Time::SetTimeScale(0);
    const glm::vec3 at = At(boss);
    Seconds(5);
    EXPECT_EQ(At(boss), at);
    EXPECT_TRUE(boss->WalkStage);
    // Time scale is global, so it is restored for the tests that follow.
    rs::Time::SetTimeScale(1);
}

TEST_F(ChargingBossTest, BossHandedOutAgainAfterAReturnMidRushChargesAgainWithItsTurretBack) {
    Always(kRun);
    tank->transform()->SetPosition({0, 0, 5});
    UnitAI* prefab = BossTemplate();
    BossAiMoveFoward* boss = Take(prefab, {0, 0, 0})->GetComponent<BossAiMoveFoward>();
    // Half a second into the charge, when the turret speed is at 0.
    Seconds(1.5f);
    ASSERT_TRUE(boss->RunStage);
    ObjectPoolManager::Unspawn(boss->gameObject());
    // The speed must be back as soon as the boss is returned; otherwise the next life could take
    // the frozen 0 for its normal speed.
    EXPECT_FLOAT_EQ(boss->UnitAiEnemy->turretTrackingSpeed, 90);
    BossAiMoveFoward* again = nullptr;
    for (int i = 0; i < 10 && again != boss; ++i) {
        again = Take(prefab, {0, 0, 0})->GetComponent<BossAiMoveFoward>();
    }
    ASSERT_EQ(again, boss);
    EXPECT_FALSE(again->RunStage);
    EXPECT_TRUE(ArrowShown(again));
    Seconds(0.5f);
    EXPECT_EQ(At(again), glm::vec3(0, 0, 0));
    Seconds(0.6f);
    EXPECT_TRUE(again->RunStage);
    EXPECT_GT(At(again).z, 0.5f);
}

class CirclingBossTest : public HazardTest {
protected:
    BossAiRandomMovement* Boss() {
        UnitAI* boss = Enemy({0, 0, 0}, false, [](UnitAI& unit) { unit.moveSpeed = 0; });
        auto* mover = boss->gameObject()->AddComponent<BossAiRandomMovement>();
        // Fast enough to reach any first target, at most about 7 units away, well within the first
        // second.
        mover->speed = 100;
        return mover;
    }
};

TEST_F(CirclingBossTest, FirstTargetNearTheOriginThenEveryTwoSecondsOnTheCircleAroundTheTank) {
    tank->transform()->SetPosition({30, 0, -10});
    BossAiRandomMovement* boss = Boss();
    EXPECT_LE(std::abs(boss->targetPosition.x), 5);
    EXPECT_LE(std::abs(boss->targetPosition.z), 5);
    Seconds(1);
    EXPECT_LT(rs::Math::Distance(boss->transform()->position(), boss->targetPosition), 1e-3f);
    glm::vec3 last = boss->targetPosition;
    for (int i = 0; i < 3; ++i) {
        // The samples at 3, 5 and 7 s lie midway between target changes, so each one sees a new
        // target.
        Seconds(2);
        EXPECT_NE(boss->targetPosition, last);
        EXPECT_NEAR(rs::Math::Distance(boss->targetPosition, tank->transform()->position()), 10, 1e-3f);
        EXPECT_EQ(boss->targetPosition.y, 0);
        last = boss->targetPosition;
    }
}

TEST_F(CirclingBossTest, WithoutATankCirclesTheOriginAndHoldsStillWhilePaused) {
    Corvex::GameControl::SetPlayer(nullptr);
    BossAiRandomMovement* boss = Boss();
    // Slow on purpose: after 2.1 s the boss is still far from a target 10 units out, so standing
    // still during the pause is not just having arrived.
    boss->speed = 1;
    Seconds(2.1f);
    EXPECT_NEAR(rs::Math::Magnitude(boss->targetPosition), 10, 1e-3f);
    rs::Time::SetTimeScale(0);
    const glm::vec3 at = boss->transform()->position();
    const glm::vec3 aim = boss->targetPosition;
    Seconds(5);
    EXPECT_EQ(boss->transform()->position(), at);
    EXPECT_EQ(boss->targetPosition, aim);
    rs::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace enemies_test
