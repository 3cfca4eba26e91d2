/*
 * Checks how SpawnExp turns drops into orbs: a drop close enough to an orb on its list adds its
 * value to that orb, and any other drop spawns a new one. The tests call AddExp with chosen
 * positions, then read the length of ListExp to tell a merge from a spawn and CollectValue to see
 * which orb took the value. The merge radius depends on how many orbs are down, so the
 * parameterized test first fills the ground to a set count.
 */
#include <glm/glm.hpp>

#include "core/framework/hooks/ExpOrbSpawnerHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/data/Assets.h"
#include "platform/runtime/World.h"
#include "run/CollectibleItem.h"
#include "run/RunFixture.h"
#include "run/waves/SpawnExp.h"

namespace run_test {
namespace {

constexpr const char* kOrbPath = "Prefab_Corvex/Pickups/ExpOrb";

class ExpOrbTest : public RunTest {
protected:
    // A failed assertion here keeps the test body from running, so the tests can use the template
    // and its CollectibleItem without checking them again.
    void SetUp() override {
        RunTest::SetUp();
        orbTemplate = rs::Assets::LoadTemplate(kOrbPath);
        ASSERT_NE(orbTemplate, nullptr);
        ASSERT_NE(orbTemplate->GetComponent<CollectibleItem>(), nullptr);
        spawner = engine.world().CreateObject("Orbs", nullptr)->AddComponent<SpawnExp>();
    }

    CollectibleItem* Orb(size_t index) const {
        return spawner->ListExp.at(index)->GetComponent<CollectibleItem>();
    }
    // Expected values are multiples of the template's own StartExp, so the tests hold when that
    // number is changed in the asset.
    int StartExp() const { return orbTemplate->GetComponent<CollectibleItem>()->StartExp; }
    // count orbs down, 5 apart, none near the origin's neighbourhood but the first.
    void LayOrbs(size_t count) {
        // Fills rows of 40: orb 45 lands at x 25, z 5. The spacing of 5 must stay above the widest
        // merge radius, or the orbs being laid would merge with each other and the size check
        // would fail.
        for (size_t i = 0; i < count; ++i) {
            spawner->AddExp(orbTemplate, glm::vec3(5.0f * static_cast<float>(i % 40), 0,
                                                   5.0f * static_cast<float>(i / 40)));
        }
        ASSERT_EQ(spawner->ListExp.size(), count);
    }

    rs::GameObject* orbTemplate = nullptr;
    SpawnExp* spawner = nullptr;
};

TEST_F(ExpOrbTest, IsTheRunsOrbSpawnerAndTheFirstDropSpawnsAnOrbWhereTheEnemyDied) {
    EXPECT_EQ(SpawnExp::_instance.get(), spawner);
    EXPECT_TRUE(Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Get().Exists());
    // Drops through the hook, not through the spawner pointer, to show that the slot leads to this
    // very spawner.
    Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Get().AddExp(orbTemplate, glm::vec3(3, 0, -2));
    ASSERT_EQ(spawner->ListExp.size(), 1u);
    EXPECT_EQ(spawner->ListExp[0]->transform()->position(), glm::vec3(3, 0, -2));
    EXPECT_TRUE(spawner->ListExp[0]->activeInHierarchy());
    EXPECT_EQ(Orb(0)->CollectValue, StartExp());
}

TEST_F(ExpOrbTest, ADropExactlyAtTheRadiusSpawnsANewOrbAndJustInsideMerges) {
    spawner->AddExp(orbTemplate, glm::vec3(0));
    spawner->AddExp(orbTemplate, glm::vec3(0.2f, 0, 0));
    EXPECT_EQ(spawner->ListExp.size(), 2u);
    // This drop is 0.19 from the first orb but about 0.28 from the second, so the first alone is
    // in reach at a radius of 0.2.
    spawner->AddExp(orbTemplate, glm::vec3(0, 0, 0.19f));
    EXPECT_EQ(spawner->ListExp.size(), 2u);
    EXPECT_EQ(Orb(0)->CollectValue, 2 * StartExp());
}

TEST_F(ExpOrbTest, OfTwoOrbsInReachTheEarlierOneAbsorbsTheDrop) {
    spawner->AddExp(orbTemplate, glm::vec3(0));
    spawner->AddExp(orbTemplate, glm::vec3(0.3f, 0, 0));
    // The drop lies 0.15 from both orbs, so distance cannot decide and the place in the list does.
    spawner->AddExp(orbTemplate, glm::vec3(0.15f, 0, 0));
    ASSERT_EQ(spawner->ListExp.size(), 2u);
    EXPECT_EQ(Orb(0)->CollectValue, 2 * StartExp());
    EXPECT_EQ(Orb(1)->CollectValue, StartExp());
}

TEST_F(ExpOrbTest, AMergedOrbHoldsTheSumOfItsDrops) {
    for (int i = 0; i < 4; ++i) {
        spawner->AddExp(orbTemplate, glm::vec3(1, 0, 1));
    }
    ASSERT_EQ(spawner->ListExp.size(), 1u);
    EXPECT_EQ(Orb(0)->CollectValue, 4 * StartExp());
}

// The radius widens in steps with the orbs down: a drop between two steps' radii from an orb
// merges only once the ground holds more than the step's count.
struct RadiusStep {
    size_t down;
    float distance;
    bool merges;
};

class ExpOrbRadiusTest : public ExpOrbTest, public ::testing::WithParamInterface<RadiusStep> {};

TEST_P(ExpOrbRadiusTest, WidensAsTheGroundFills) {
    const RadiusStep step = GetParam();
    LayOrbs(step.down);
    // Orb 0 at the origin is the one that can absorb this drop; the next orb along x is at 5, at
    // least 3.5 away even for the 1.5 case.
    spawner->AddExp(orbTemplate, glm::vec3(step.distance, 0, 0));
    EXPECT_EQ(spawner->ListExp.size(), step.merges ? step.down : step.down + 1);
}

// The cases come in pairs around a step. With 200 orbs down a drop at 0.25 still spawns, and with
// 201 it merges, so a step takes effect once its count is exceeded, not when it is reached.
INSTANTIATE_TEST_SUITE_P(Steps, ExpOrbRadiusTest,
                         ::testing::Values(RadiusStep{200, 0.25f, false}, RadiusStep{201, 0.25f, true},
                                           RadiusStep{400, 0.4f, false}, RadiusStep{401, 0.4f, true},
                                           RadiusStep{600, 0.8f, false}, RadiusStep{601, 0.8f, true},
                                           RadiusStep{1000, 1.5f, false}, RadiusStep{1001, 1.5f, true}));

TEST_F(ExpOrbTest, AnOrbDestroyedElsewhereLeavesTheListAtTheNextDrop) {
    spawner->AddExp(orbTemplate, glm::vec3(0));
    spawner->AddExp(orbTemplate, glm::vec3(4, 0, 0));
    rs::GameObject* gone = spawner->ListExp[0].get();
    engine.world().Destroy(gone);
    Frames(1);
    // Lands 0.1 from the surviving orb and merges, so the size of 1 below shows that the destroyed
    // entry was removed and nothing was added.
    spawner->AddExp(orbTemplate, glm::vec3(4, 0, 0.1f));
    ASSERT_EQ(spawner->ListExp.size(), 1u);
    EXPECT_EQ(Orb(0)->CollectValue, 2 * StartExp());
    EXPECT_TRUE(log.Contains("Null Exp game object iii"));
}

TEST_F(ExpOrbTest, AMissingTemplateDropsNothingAndAMissingRecordIsPassedOver) {
    spawner->AddExp(nullptr, glm::vec3(0));
    EXPECT_TRUE(spawner->ListExp.empty());
    EXPECT_TRUE(log.Contains("drop Null"));

    rs::GameObject* bare = engine.world().CreateObject("Bare", nullptr);
    // An object without a CollectibleItem goes first on the list, so the search meets it before
    // spawning; it stays listed, and the new orb makes two.
    spawner->ListExp.emplace_back(bare);
    spawner->AddExp(orbTemplate, glm::vec3(0));
    EXPECT_TRUE(log.Contains("col Item Null"));
    EXPECT_EQ(spawner->ListExp.size(), 2u);
}

TEST_F(ExpOrbTest, TheMagnetTakesACollectedOrbOffTheList) {
    spawner->AddExp(orbTemplate, glm::vec3(0));
    spawner->AddExp(orbTemplate, glm::vec3(4, 0, 0));
    const rs::GameObject* collected = spawner->ListExp[0].get();
    spawner->RemoveExp(collected);
    ASSERT_EQ(spawner->ListExp.size(), 1u);
    EXPECT_NE(spawner->ListExp[0].get(), collected);
    spawner->AddExp(orbTemplate, glm::vec3(0, 0, 0.1f));
    EXPECT_EQ(spawner->ListExp.size(), 2u);  // nothing left near the origin to merge into
}

TEST_F(ExpOrbTest, WithoutTheSpawnerNothingDrops) {
    engine.world().Destroy(spawner->gameObject());
    Frames(1);
    EXPECT_FALSE(Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Get().Exists());
    EXPECT_EQ(SpawnExp::_instance.get(), nullptr);
}

}  // namespace
}  // namespace run_test
