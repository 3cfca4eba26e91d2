/*
 * Tests a skill that circles the tank with a ring of blades: how each level builds the ring, when
 * it shows and hides, and what its edges do to an enemy, a box and the tank. The children of the
 * handler's rootRotate are pivots, and the first child of each is the edge, set out along z. Some
 * tests call OnTriggerEnter by hand for exact single touches, while another lets the turning ring
 * meet its enemies. EnterArena comes before LevelTo, which builds the ring.
 */
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/SphereCollider.h"
#include "skills/HandlerArena.h"
#include "skills/handlers/blade/BladeObject.h"
#include "skills/handlers/blade/HandlerSkillBlade.h"

namespace skills_test {
namespace {

constexpr int kBlade = 7;

class BladeTest : public HandlerArena<HandlerSkillBlade, kBlade> {
protected:
    // The blades now in the ring. A blade marked for destruction can still be listed among the
    // children, so it is left out here, or a rebuilt ring would be counted together with the old
    // one.
    std::vector<rs::Transform*> Ring() {
        std::vector<rs::Transform*> ring;
        for (rs::Transform* blade : Handler()->rootRotate->transform()->children()) {
            if (!blade->gameObject()->destroyPending()) {
                ring.push_back(blade);
            }
        }
        return ring;
    }
    // Taken from the rotated forward vector, so the result runs from -180 to 180 degrees.
    static float YawOf(const rs::Transform* blade) {
        const glm::vec3 forward = blade->rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    BladeObject* EdgeOf(rs::Transform* blade) {
        return blade->GetChild(0)->gameObject()->GetComponent<BladeObject>();
    }
    // Counts how often the ring turns from shown to hidden or back. It looks once after each
    // frame, so two changes within one frame would go unseen.
    int RootChanges(int frames) {
        int changes = 0;
        bool shown = Handler()->rootRotate->activeSelf();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (Handler()->rootRotate->activeSelf() != shown) {
                shown = !shown;
                ++changes;
            }
        }
        return changes;
    }
};

struct RingCase {
    int level;
    size_t blades;
    // Degrees between neighbours, 360 divided by the blades: 8 blades give 45.
    float step;
    float distance;
};

TEST_F(BladeTest, EachLevelBuildsItsRingEvenlySpacedAtItsDistance) {
    const RingCase cases[] = {{1, 2, 180, 6}, {2, 3, 120, 6}, {3, 4, 90, 6}, {5, 6, 60, 6}, {6, 8, 45, 9}};
    EnterArena();
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.level);
        LevelTo(c.level);
        Frames(1);
        const std::vector<rs::Transform*> ring = Ring();
        ASSERT_EQ(ring.size(), c.blades);
        for (size_t i = 0; i < ring.size(); ++i) {
            EXPECT_NEAR(ring[i]->GetChild(0)->localPosition().z, c.distance, 1e-4f);
            // The world distance is checked besides the local z, as a scale on the pivot would
            // make the two differ.
            EXPECT_NEAR(glm::length(ring[i]->GetChild(0)->position() - ring[i]->position()), c.distance,
                        1e-3f);
            EXPECT_EQ(EdgeOf(ring[i])->parrent.get(), Handler()->gameObject());
            // remainder folds the gap into -180 to 180, so the wrap is handled too: from a blade
            // at 120 to one at -120 is -240, folded to 120. The sign is dropped below because two
            // opposite blades may give 180 or -180.
            const float gap = std::remainder(YawOf(ring[(i + 1) % ring.size()]) - YawOf(ring[i]), 360.0f);
            EXPECT_NEAR(std::fabs(gap), c.step, 0.05f);
        }
    }
}

TEST_F(BladeTest, LevelThreeSetsTheDistanceBackToSixWhileLevelTwoKeepsAnAuthoredOne) {
    EnterArena();
    LevelTo(1);
    Handler()->BladeDistance = 7.5f;
    LevelTo(2);
    EXPECT_NEAR(Ring().front()->GetChild(0)->localPosition().z, 7.5f, 1e-4f);
    LevelTo(3);
    EXPECT_NEAR(Ring().front()->GetChild(0)->localPosition().z, 6, 1e-4f);
}

TEST_F(BladeTest, TheRingShowsOnTheFirstFrameAndALevelUpWhileHiddenBuildsHidden) {
    EnterArena();
    LevelTo(1);
    Frames(1);
    EXPECT_TRUE(Handler()->rootRotate->activeSelf());
    // Goes 0.1 s past the shown phase. The full cooldown waited further down therefore ends about
    // 0.1 s into the next shown phase.
    Seconds(run->GetSkillEffectTIme(Record()) + 0.1f);
    ASSERT_FALSE(Handler()->rootRotate->activeSelf());
    heard().ClearLog();
    LevelTo(2);
    EXPECT_EQ(Ring().size(), 3u);
    EXPECT_FALSE(Handler()->rootRotate->activeInHierarchy());
    EXPECT_EQ(heard().CountOf(KeyAudio::SkillMoveBlade), 1);
    Seconds(run->GetSkillCooldown(Record()));
    EXPECT_TRUE(Handler()->rootRotate->activeSelf());
}

TEST_F(BladeTest, TheCombinationsHalfStaysOnTopOfLaterLevels) {
    EnterArena();
    Corvex::UnitAI* enemy = PlaceEnemy({40, 0, 40});
    LevelTo(4);
    Frames(1);
    // Switched on after the ring is built, so the half has to come in with a touch and not with a
    // level. Level 4 alone gives 2, hence 2.5 after the first touch; level 5 then gives 2.5 + 0.5
    // = 3.
    database->ListCombineSkills[HandlerSkillBlade::kCombinationPosition].IsSpawn = true;
    BladeObject* edge = EdgeOf(Ring().front());
    edge->OnTriggerEnter(*enemy->GetCollider());
    EXPECT_FLOAT_EQ(Handler()->DmgSkillLv, 2.5f);
    edge->OnTriggerEnter(*enemy->GetCollider());
    EXPECT_FLOAT_EQ(Handler()->DmgSkillLv, 2.5f) << "the half is added once";
    EXPECT_LT(enemy->hitPoint, kEnemyHitPoints);
    LevelTo(5);
    EXPECT_FLOAT_EQ(Handler()->DmgSkillLv, 3);
    LevelTo(6);
    EXPECT_FLOAT_EQ(Handler()->DmgSkillLv, 3.5f);
}

TEST_F(BladeTest, ABoxTakesTenAndADropRollWhileTheTankIsLeftAlone) {
    EnterArena();
    LevelTo(1);
    Frames(1);
    rs::GameObject* box = rs::GameObject::Create("Box");
    auto* collider = box->AddComponent<rs::SphereCollider>();
    auto* unit = box->AddComponent<Corvex::Unit>();
    unit->hitPoint = unit->hitPointFull = 100;
    auto* drop = box->AddComponent<TestBoxDrop>();
    heard().ClearLog();
    BladeObject* edge = EdgeOf(Ring().front());
    edge->OnTriggerEnter(*collider);
    EXPECT_FLOAT_EQ(unit->hitPoint, 90);
    EXPECT_EQ(drop->drops, 1);
    EXPECT_EQ(heard().CountOf(KeyAudio::WoodBoxHit), 1);

    const float tankHitPoints = tank->hitPoint;
    rs::Collider* tankCollider = tank->GetComponentInChildren<rs::Collider>();
    // The touch needs a collider to report, so one is added if the tank has none beneath it.
    if (tankCollider == nullptr) {
        tankCollider = tank->gameObject()->AddComponent<rs::SphereCollider>();
    }
    edge->OnTriggerEnter(*tankCollider);
    EXPECT_FLOAT_EQ(tank->hitPoint, tankHitPoints);
    EXPECT_EQ(heard().CountOf(KeyAudio::WoodBoxHit), 1);
}

TEST_F(BladeTest, AnEnemyOnTheRingIsCutAtTheRecordsFactorPlusTheLevels) {
    EnterArena();
    LevelTo(1);
    // Both enemies stand at 6, the distance of the level 1 ring, on opposite sides of the tank.
    PlaceEnemy(tank->transform()->position() + glm::vec3(0, 0, 6));
    PlaceEnemy(tank->transform()->position() + glm::vec3(0, 0, -6));
    Seconds(1);
    // Level 1 adds 0.5 to the record's factor: damage 100 with a factor of 1 gives 150, and a hit
    // may be as low as 142.5. There is no upper bound, so larger hits pass.
    const float plain = run->GetDamage() * (Record().DamageBuffMul + 0.5f);
    for (const auto& enemyHits : hits) {
        ASSERT_FALSE(enemyHits.empty());
        for (const Hit& hit : enemyHits) {
            EXPECT_GE(hit.damage, plain * 0.95f);
        }
    }
}

TEST_F(BladeTest, TwoHundredRebuildsKeepThePoolAtTheLargestRing) {
    EnterArena();
    LevelTo(6);
    Frames(1);
    for (int i = 0; i < 200; ++i) {
        // Each rebuild has to hand back its eight old blades before or as it takes new ones.
        // Without that, 200 rebuilds would leave 1600 extra objects, where the check below allows
        // two spare.
        Handler()->InitBlade(8);
    }
    const Pool* pool = nullptr;
    for (const Pool& candidate : ObjectPoolManager::instance->poolList) {
        if (candidate.prefab.get() == Handler()->NomalBladePrefab.get()) {
            pool = &candidate;
        }
    }
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->activeList.size(), 8u);
    EXPECT_LE(pool->GetTotalObjectCount(), 8 + 2);
    EXPECT_EQ(Ring().size(), 8u);
}

TEST_F(BladeTest, AZeroCooldownAndEffectTimeTurnTheRingEveryFrame) {
    // Set before EnterArena, so that the handler starts out with both times at zero.
    Record().ShootCooldown = 0;
    Record().EffectTime = 0;
    EnterArena();
    LevelTo(1);
    Frames(1);
    // With no length to either phase, each frame ends one and starts the other: ten frames, ten
    // changes.
    EXPECT_EQ(RootChanges(10), 10);
}

}  // namespace
}  // namespace skills_test
