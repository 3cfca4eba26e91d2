/*
 * Checks that a shot switched off and on again, as a pool does, behaves like a new one. The
 * parameterised test flies a shot, switches it off, moves it and switches it on, then looks at
 * queries, velocity, ignore pairs and the contacts of the next step. The last test does the same
 * across two physics worlds, the first of which is destroyed while the shot is off.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "physics/physics3d_fixture.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

using ::testing::Contains;
using ::testing::UnorderedElementsAre;

constexpr int kShotLayer = 10;
constexpr int kGhostLayer = 11;

// A pooled shot: a small trigger on a kinematic body, moved by code.
SphereCollider* AddShot(Physics3dTest& test) {
    SphereCollider* shot = test.Sphere("shot", {0, 0, 0}, 0.3f, true, kShotLayer);
    shot->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    return shot;
}

// Keeps the enter events received by self. rfind with position 0 can match at the start alone, so
// it is a prefix test: "far>TriggerEnter>shot" is dropped when self is "shot".
std::vector<std::string> EntersOf(const std::vector<std::string>& events, const std::string& self) {
    std::vector<std::string> enters;
    std::copy_if(events.begin(), events.end(), std::back_inserter(enters),
                 [&](const std::string& e) { return e.rfind(self + ">TriggerEnter>", 0) == 0; });
    return enters;
}

bool Finds(const std::vector<Collider*>& found, const Collider* collider) {
    return std::find(found.begin(), found.end(), collider) != found.end();
}

// How a shot goes back to its pool before it is handed out again somewhere else.
struct Return {
    // Becomes part of the test's name, so it must hold only characters GoogleTest accepts there,
    // such as letters and digits.
    const char* name;
    // True if a physics step passes while the shot is off; false if it is off and on again between
    // two steps.
    bool stepWhileReturned;
};

void PrintTo(const Return& r, std::ostream* out) {
    *out << r.name;
}

class Physics3dPooledShot : public Physics3dTest, public ::testing::WithParamInterface<Return> {};

TEST_P(Physics3dPooledShot, HandedOutAgainMeetsWhatIsAtItsNewPlaceUnderTheLayerRules) {
    physics.IgnoreLayerCollision(kShotLayer, kGhostLayer);
    SphereCollider* shot = AddShot(*this);
    Sphere("near", {0.5f, 0, 0});
    Sphere("far", {20, 0, 0});
    Sphere("ghost", {20, 0, 0.4f}, 0.5f, false, kGhostLayer);
    // Ghost and partner both overlap the shot's later place at x 20. The ghost stays silent
    // through the layer rule, which outlives the return; the partner is silenced by a pair, which
    // does not.
    SphereCollider* partner = Sphere("partner", {20, 0, -0.4f});
    physics.IgnoreCollision(*shot, *partner);
    for (int i = 1; i <= 3; ++i) {
        shot->transform()->SetPosition({0.05f * static_cast<float>(i), 0, 0});
        Step();
    }
    auto* body = shot->GetComponent<Rigidbody>();
    // The moves of 0.05 a step must have given the body a speed, or the later check for zero would
    // prove nothing.
    ASSERT_GT(glm::length(body->velocity()), 1.0f);
    Take();

    GameObject* object = shot->gameObject();
    object->SetActive(false);
    EXPECT_FALSE(Finds(Physics::OverlapSphere({0, 0, 0}, 1.0f), shot)) << "queries pass over it at once";
    if (GetParam().stepWhileReturned) {
        Step();
    }
    object->transform()->SetPosition({20, 0, 0});
    object->SetActive(true);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f)) << "starts still, as a new body does";
    EXPECT_FALSE(physics.GetIgnoreCollision(*shot, *partner)) << "the last flight's pairs are gone";
    EXPECT_TRUE(Finds(Physics::OverlapSphere({20, 0, 0}, 0.1f), shot));
    // Drops whatever the return itself logged, so that the next Take() holds the events of one
    // step.
    Take();

    Step();
    EXPECT_THAT(EntersOf(Take(), "shot"),
                UnorderedElementsAre("shot>TriggerEnter>far", "shot>TriggerEnter>partner"));
    // The jump from x 0.15 to 20 must not count as motion in the step that follows it.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Returns, Physics3dPooledShot,
                         ::testing::Values(Return{"HandedOutAgainInTheSameFrame", false},
                                           Return{"WaitingThroughAStep", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Physics3dPooling, WaitingRecordsOutliveTheirWorldAndMayBeDestroyed) {
    Engine engine;
    std::vector<std::string> log;
    GameObject* shot = GameObject::Create("shot");
    shot->AddComponent<ContactLog>()->log = &log;
    shot->AddComponent<SphereCollider>()->isTrigger = true;
    shot->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({5, 0, 0});
    target->AddComponent<SphereCollider>();
    {
        PhysicsWorld first(engine);
        engine.Tick(0.02f);
        shot->SetActive(false);  // still listed in the first world when it goes
    }
    // The target was never switched, so the new world has to take in objects that already exist,
    // and the shot has to join it on being switched on. In the first world the two stood 5 apart.
    PhysicsWorld second(engine);
    shot->transform()->SetPosition({5, 0, 0});
    shot->SetActive(true);
    engine.Tick(0.02f);
    EXPECT_THAT(log, Contains("shot>TriggerEnter>target"));

    shot->SetActive(false);
    Destroy(shot);  // destroyed while waiting for reuse
    engine.Tick(0.02f);
    // The target is the one left. The ray passes through the origin, where the shot first stood,
    // and clear of the target at x 5.
    EXPECT_EQ(second.simulatedCount(), 1u);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 10.0f));
}

}  // namespace
}  // namespace rs::test
