/*
 * Checks which colliders meet under layer rules and under ignore pairs set for two single
 * colliders. A test places shapes, sets or lifts a rule, runs steps and compares the logged
 * contact events, where an entry such as "shot>TriggerExit>orb" names the receiver, the event and
 * the other object. Take() hands over what was logged so far, so calling it after a setup step
 * keeps the first contact out of the next comparison. The event lists are compared in order, and
 * the object created first is expected first.
 */
#include <gmock/gmock.h>

#include "physics/physics3d_fixture.h"

namespace rs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Physics3dLayers = Physics3dTest;

constexpr int kPlayer = 8;
constexpr int kEnemy = 9;
constexpr int kShot = 10;
constexpr int kPickup = 11;
constexpr int kTrigger = 12;
constexpr int kTerrain = 13;

// The run's rules: shots ignore shots, pickups, terrain and trigger volumes.
void ApplyRunRules() {
    // The list holds kShot itself, so the first call makes that layer ignore itself. Players,
    // enemies and layer 0 are not in it and go on meeting shots.
    for (const int other : {kShot, kPickup, kTerrain, kTrigger}) {
        Physics::IgnoreLayerCollision(kShot, other);
    }
}

// A pair of layers, and whether two overlapping triggers on them should report contact.
struct LayerCase {
    int shotLayer;
    int otherLayer;
    bool meets;
};

// GoogleTest finds this overload by the argument's type and prints a failing case with it instead
// of raw bytes.
void PrintTo(const LayerCase& c, std::ostream* out) {
    *out << c.shotLayer << " with " << c.otherLayer;
}

// A volume that moves with a body of its own, as shots and units do: two volumes without one
// never meet whatever their layers.
SphereCollider* WithBody(SphereCollider* sphere) {
    // Kinematic, so gravity and contacts do not move the sphere and the overlap a test sets up
    // stays as placed.
    sphere->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    return sphere;
}

class LayerRules : public Physics3dTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerRules, DecideWhichTriggersMeet) {
    ApplyRunRules();
    // Centres 0.3 apart with radii 0.25 and 0.5 overlap by 0.45, so the layers alone decide the
    // result. One body is enough for the pair; the second sphere gets none.
    WithBody(Sphere("shot", {0, 0, 0}, 0.25f, true, GetParam().shotLayer));
    Sphere("other", {0.3f, 0, 0}, 0.5f, true, GetParam().otherLayer);
    Step();
    EXPECT_EQ(!Take().empty(), GetParam().meets);
}

INSTANTIATE_TEST_SUITE_P(Run, LayerRules,
                         ::testing::Values(LayerCase{kShot, kEnemy, true}, LayerCase{kShot, kPlayer, true},
                                           LayerCase{kShot, 0, true}, LayerCase{kShot, kShot, false},
                                           LayerCase{kShot, kPickup, false},
                                           LayerCase{kShot, kTerrain, false},
                                           LayerCase{kShot, kTrigger, false},
                                           LayerCase{kTrigger, kEnemy, true},
                                           LayerCase{kPickup, kPlayer, true}));

// The rule is set with the layers in one order and read and lifted in the other, so a pair of
// layers must not depend on its order.
TEST_F(Physics3dLayers, RulesAreSymmetricAndCanBeLiftedAgain) {
    Physics::IgnoreLayerCollision(kShot, kPickup);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kPickup, kShot));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kShot, kEnemy));
    Physics::IgnoreLayerCollision(kPickup, kShot, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kShot, kPickup));
    Physics::IgnoreLayerCollision(-1, 40);  // refused, changes nothing
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(-1, 40));
}

TEST_F(Physics3dLayers, ChangingARuleWhileTouchingEndsAndRestartsTheContact) {
    WithBody(Sphere("shot", {0, 0, 0}, 0.25f, true, kShot));
    Sphere("orb", {0.3f, 0, 0}, 0.5f, true, kPickup);
    Step();
    // Drops the enter events of the first contact.
    Take();
    Physics::IgnoreLayerCollision(kShot, kPickup);
    Step();
    EXPECT_THAT(Take(), ElementsAre("shot>TriggerExit>orb", "orb>TriggerExit>shot"));
    // The exit is reported once; a further step under the same rule adds nothing.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    Physics::IgnoreLayerCollision(kShot, kPickup, false);
    // Nothing has moved: lifting the rule is enough for the still overlapping pair to enter anew.
    Step();
    EXPECT_THAT(Take(), ElementsAre("shot>TriggerEnter>orb", "orb>TriggerEnter>shot"));
}

TEST_F(Physics3dLayers, ObjectMovedToAnIgnoredLayerStopsTouching) {
    Physics::IgnoreLayerCollision(kShot, kTrigger);
    WithBody(Sphere("shot", {0, 0, 0}, 0.25f, true, kShot));
    // Starts on a layer the shot does meet, so that the later change of layer, not a move, ends
    // the contact.
    SphereCollider* volume = Sphere("volume", {0.3f, 0, 0}, 0.5f, true, kEnemy);
    Step();
    Take();
    volume->gameObject()->SetLayer(kTrigger);
    Step();
    EXPECT_THAT(Take(), ElementsAre("shot>TriggerExit>volume", "volume>TriggerExit>shot"));
}

TEST_F(Physics3dLayers, IgnoredPairReportsNothingWhileOthersStillDo) {
    SphereCollider* tank = Sphere("tank", {0, 0, 0}, 0.5f, false, kPlayer);
    SphereCollider* shot = Sphere("shot", {0.3f, 0, 0}, 0.25f, true, kShot);
    // All three spheres overlap. Tank and enemy are both solid and get no body here, and nothing
    // is expected for them; shot and tank are ignored. That leaves shot and enemy, 0.2 apart with
    // radii 0.25 and 0.3.
    Sphere("enemy", {0.5f, 0, 0}, 0.3f, false, kEnemy);
    Physics::IgnoreCollision(*shot, *tank);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*tank, *shot));
    Step();
    EXPECT_THAT(Take(), ElementsAre("shot>TriggerEnter>enemy", "enemy>TriggerEnter>shot"));
}

TEST_F(Physics3dLayers, IgnoringWhileTouchingEndsTheContactAndLiftingRestartsIt) {
    SphereCollider* tank = Sphere("tank", {0, 0, 0}, 0.5f, false, kPlayer);
    SphereCollider* shot = Sphere("shot", {0.3f, 0, 0}, 0.25f, true, kShot);
    Step();
    Take();
    // Unlike a layer rule this names two colliders, but it acts on a running contact in the same
    // way: exit at the next step, enter again once lifted.
    Physics::IgnoreCollision(*tank, *shot);
    Step();
    EXPECT_THAT(Take(), ElementsAre("tank>TriggerExit>shot", "shot>TriggerExit>tank"));
    Physics::IgnoreCollision(*tank, *shot, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("tank>TriggerEnter>shot", "shot>TriggerEnter>tank"));
}

TEST_F(Physics3dLayers, SwitchingEitherColliderOffForgetsTheIgnorePair) {
    SphereCollider* tank = Sphere("tank", {0, 0, 0}, 0.5f, false, kPlayer);
    SphereCollider* shot = Sphere("shot", {0.3f, 0, 0}, 0.25f, true, kShot);
    Physics::IgnoreCollision(*shot, *tank);
    shot->gameObject()->SetActive(false);  // the shot goes back to its pool
    // No step runs between off and on, so the pair has to be gone through the switching itself,
    // not through a later step.
    shot->gameObject()->SetActive(true);   // and comes out again
    EXPECT_FALSE(Physics::GetIgnoreCollision(*shot, *tank));
    Step();
    EXPECT_THAT(Take(), ElementsAre("tank>TriggerEnter>shot", "shot>TriggerEnter>tank"));
}

// A shot that leaves takes all of its pairs along and no one else's: the pairs between the
// colliders that stay are kept, and the shot, out again, starts with none.
TEST_F(Physics3dLayers, SwitchingAColliderOffDropsEveryPairOfItsAndOnlyThose) {
    SphereCollider* tank = Sphere("tank", {0, 0, 0}, 0.5f, false, kPlayer);
    SphereCollider* leaving = Sphere("leaving", {5, 0, 0}, 0.25f, true, kShot);
    std::vector<SphereCollider*> staying;
    for (int i = 0; i < 4; ++i) {
        // The four stand 1 apart at x 10 to 13 with radius 0.25, so they touch neither each other
        // nor the tank and add no events.
        staying.push_back(Sphere("staying", {10.0f + static_cast<float>(i), 0, 0}, 0.25f, true, kShot));
        Physics::IgnoreCollision(*leaving, *staying.back());
    }
    Physics::IgnoreCollision(*leaving, *tank);
    Physics::IgnoreCollision(*staying[0], *staying[1]);
    Physics::IgnoreCollision(*tank, *staying[2]);
    // Seven pairs exist here: five with the leaving shot, which must go, and two among the others,
    // which must stay.
    leaving->gameObject()->SetActive(false);
    for (const SphereCollider* other : staying) {
        EXPECT_FALSE(Physics::GetIgnoreCollision(*other, *leaving));
    }
    EXPECT_FALSE(Physics::GetIgnoreCollision(*tank, *leaving));
    EXPECT_TRUE(Physics::GetIgnoreCollision(*staying[1], *staying[0])) << "a pair without it stays";
    EXPECT_TRUE(Physics::GetIgnoreCollision(*staying[2], *tank));
    EXPECT_FALSE(Physics::GetIgnoreCollision(*staying[0], *staying[2]));
    leaving->gameObject()->SetActive(true);
    // Now 0.3 from the tank, within the summed radii of 0.75. A leftover pair would suppress the
    // events expected below.
    leaving->transform()->SetPosition({0.3f, 0, 0});
    EXPECT_FALSE(Physics::GetIgnoreCollision(*leaving, *tank));
    Step();
    EXPECT_THAT(Take(), ElementsAre("tank>TriggerEnter>leaving", "leaving>TriggerEnter>tank"));
}

TEST_F(Physics3dLayers, IgnoringAColliderThatIsOffIsRefused) {
    SphereCollider* tank = Sphere("tank", {0, 0, 0}, 0.5f, false, kPlayer);
    SphereCollider* shot = Sphere("shot", {0.3f, 0, 0}, 0.25f, true, kShot);
    // Switches off the component while its object stays active. The refused pair is not remembered
    // either: it is still absent once the collider is on again.
    shot->SetEnabled(false);
    Physics::IgnoreCollision(*shot, *tank);
    shot->SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*shot, *tank));
}

TEST_F(Physics3dLayers, IgnorePairStopsSolidBodiesFromColliding) {
    BoxCollider* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* crate = Box("crate", {0, 1, 0});
    crate->gameObject()->AddComponent<Rigidbody>();
    Physics::IgnoreCollision(*floor, *crate);
    Step(50);
    // The floor's top is at y 0, so a crate of height 1 held by it would rest at y 0.5.
    EXPECT_LT(crate->transform()->position().y, -1.0f) << "the crate fell through the floor it ignores";
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Physics3dLayers, LayerRuleStopsSolidBodiesFromColliding) {
    Physics::IgnoreLayerCollision(kEnemy, kTerrain);
    Box("floor", {0, -0.5f, 0}, {10, 1, 10}, false, kTerrain);
    BoxCollider* crate = Box("crate", {0, 1, 0}, glm::vec3(1.0f), false, kEnemy);
    crate->gameObject()->AddComponent<Rigidbody>();
    // The control: on a layer the rule does not name, it must land on the same floor, at the top's
    // 0 plus half its height.
    BoxCollider* kept = Box("kept", {3, 1, 0});
    kept->gameObject()->AddComponent<Rigidbody>();
    Step(50);
    EXPECT_LT(crate->transform()->position().y, -1.0f);
    EXPECT_NEAR(kept->transform()->position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace rs::test
