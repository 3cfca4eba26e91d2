/*
 * Exercises the framework helpers for random points, unit lookup and collider removal, then the
 * reuse of a pooled particle effect. Each test builds its objects in the fixture's own engine, and
 * steps frames where a result depends on the end of a frame or on elapsed time.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/framework/ArxUtility.h"
#include "core/framework/Unit.h"
#include "core/services/DelayStopParticle.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"

namespace core_test {
namespace {

using Corvex::ArxUtility;

class ArxUtilityTest : public EngineTest {};

TEST_F(ArxUtilityTest, RandomPointStaysOnTheOriginsPlaneWithinTheRadius) {
    // A fixed seed makes the 200 draws below the same on each run.
    rs::Random::Seed(7);
    const glm::vec3 origin(3, 2.5f, -4);
    EXPECT_EQ(ArxUtility::GetRandPosFromPoint(origin, 0), origin) << "radius 0 gives the origin";
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 point = ArxUtility::GetRandPosFromPoint(origin, 6);
        EXPECT_EQ(point.y, origin.y);
        // The small margin allows for float rounding in the subtraction and the length.
        EXPECT_LE(glm::length(point - origin), 6.0f + 1e-4f);
    }
}

TEST_F(ArxUtilityTest, UnitOfTheObjectItselfWinsOverAnAncestors) {
    rs::GameObject* parent = rs::GameObject::Create("parent");
    Corvex::Unit* parentUnit = parent->AddComponent<Corvex::Unit>();
    rs::GameObject* child = rs::GameObject::Create("child", parent->transform());
    rs::GameObject* grandchild = rs::GameObject::Create("grandchild", child->transform());
    EXPECT_EQ(ArxUtility::GetUnitOfParentTransform(grandchild->transform()), parentUnit)
        << "nearest ancestor";
    // Added only after the grandchild lookup: until here the walk up had to pass the child, which
    // had no unit, and reach the parent.
    Corvex::Unit* own = child->AddComponent<Corvex::Unit>();
    EXPECT_EQ(ArxUtility::GetUnitOfParentTransform(child->transform()), own);
    EXPECT_EQ(ArxUtility::GetUnitOfParentTransform(rs::GameObject::Create("loose")->transform()), nullptr);
    EXPECT_EQ(ArxUtility::GetUnitOfParentTransform(nullptr), nullptr);
}

TEST_F(ArxUtilityTest, DescendantsLoseTheirFirstColliderTheObjectKeepsItsOwn) {
    rs::GameObject* root = rs::GameObject::Create("root");
    root->AddComponent<rs::BoxCollider>();
    rs::GameObject* child = rs::GameObject::Create("child", root->transform());
    child->AddComponent<rs::BoxCollider>();
    child->AddComponent<rs::BoxCollider>();
    rs::GameObject* grandchild = rs::GameObject::Create("grandchild", child->transform());
    grandchild->AddComponent<rs::BoxCollider>();
    ArxUtility::DestroyColliderRecursively(root->transform());
    // A frame passes before counting, so removals that wait for the end of the frame are included.
    Frames(1);
    EXPECT_EQ(root->GetComponents<rs::BoxCollider>().size(), 1u);
    EXPECT_EQ(child->GetComponents<rs::BoxCollider>().size(), 1u) << "only the first";
    EXPECT_TRUE(grandchild->GetComponents<rs::BoxCollider>().empty());
}

TEST_F(ArxUtilityTest, APooledEffectEmitsAgainAtEveryUse) {
    rs::GameObject* effect = rs::GameObject::Create("hit");
    effect->SetActive(false);
    effect->AddComponent<rs::ParticleSystem>();
    effect->AddComponent<DelayStopParticle>()->delay = 0.25f;
    rs::GameObject* first = ObjectPoolManager::Spawn(effect, -1);
    // This pointer is used again after Unspawn, which relies on the pool keeping the instance
    // instead of destroying it.
    rs::ParticleSystem* particles = first->GetComponent<rs::ParticleSystem>();
    EXPECT_TRUE(particles->emissionEnabled);
    // 0.3 s is 18 frames of 1/60 s, past the 0.25 s delay, which takes 15.
    Seconds(0.3f);
    EXPECT_FALSE(particles->emissionEnabled) << "switched off after the delay";
    ObjectPoolManager::Unspawn(first);
    ObjectPoolManager::Spawn(effect, -1);  // the other waiting instance
    // The emission check below means something only on the instance that was switched off, so the
    // test stops here if the pool hands out another.
    ASSERT_EQ(ObjectPoolManager::Spawn(effect, -1), first);
    EXPECT_TRUE(particles->emissionEnabled) << "a reused instance is not left silent";
}

}  // namespace
}  // namespace core_test
