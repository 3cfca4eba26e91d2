/*
 * Drives rigid bodies through a real engine, one fixed step of 0.02 s at a time, and checks
 * velocities, positions, contact notifications and spatial queries against values worked out by
 * hand. A test builds objects with the fixture's helpers, sets up a Rigidbody, then calls Step,
 * and the transform, the body and the shared contact log hold the outcome. Impulses show in the
 * velocity at once, while forces, gravity, drag and contacts need a step to act. The log gathers
 * the events of all steps since it was last taken, so tests that judge a single step empty it
 * first.
 */
#include <gmock/gmock.h>

#include "physics/physics3d_fixture.h"

namespace rs::test {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

using Physics3dBodies = Physics3dTest;

// Gives the collider's object a body without gravity, so that the velocity and position a test
// reads come only from what the test itself applied.
Rigidbody* Floating(Collider* collider) {
    auto* body = collider->gameObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    return body;
}

// One row of the explosion table. bodyAt is the centre of the sphere, so the distance used for the
// falloff is 0.5 shorter than the length of bodyAt.
struct ExplosionCase {
    const char* name;
    glm::vec3 bodyAt;
    float radius;
    glm::vec3 expectedVelocity;  // force 10 on a mass of 2, as an impulse
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExplosionCase; failures then show the case name instead of raw bytes.
void PrintTo(const ExplosionCase& c, std::ostream* out) {
    *out << c.name;
}

// Physics3dTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ExplosionImpulse : public Physics3dTest, public ::testing::WithParamInterface<ExplosionCase> {};

// A unit sphere (radius 0.5) pushed by an explosion of strength 10 at the origin: the distance is
// measured to the sphere's nearest point, the push points from the centre to the body.
TEST_P(ExplosionImpulse, PushesAwayWithLinearFalloff) {
    const ExplosionCase& c = GetParam();
    Rigidbody* body = Floating(Sphere("debris", c.bodyAt));
    body->mass = 2;
    body->AddExplosionForce(10, {0, 0, 0}, c.radius, ForceMode::Impulse);
    // Read without a Step in between: an impulse changes the velocity immediately, so neither drag
    // nor time enters the expected numbers.
    const glm::vec3 v = body->velocity();
    EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-4f);
}

// The speed is 10 × (1 − distance / radius) / 2. HalfWay: the centre is 2.5 away, the nearest
// point 2, so 10 × 0.5 / 2 = 2.5. Diagonal: the centre is 5 away, the nearest point 4.5, giving 10
// × 0.5 / 2 = 2.5, or 1.7677670 on each of x and z. AtTheEdge has its nearest point exactly at 4,
// where the push has fallen to zero. Radius 0 turns the falloff off, and a body centred on the
// explosion has no direction of its own and goes up. The names become test name suffixes, so they
// must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExplosionImpulse,
    ::testing::Values(ExplosionCase{"TouchingTheCentre", {0.5f, 0, 0}, 4, {5, 0, 0}},
                      ExplosionCase{"HalfWay", {0, 0, 2.5f}, 4, {0, 0, 2.5f}},
                      ExplosionCase{"QuarterLeft", {-3.5f, 0, 0}, 4, {-1.25f, 0, 0}},
                      ExplosionCase{"Above", {0, 2.5f, 0}, 4, {0, 2.5f, 0}},
                      ExplosionCase{"Diagonal", {3.5355339f, 0, 3.5355339f}, 9, {1.7677670f, 0, 1.7677670f}},
                      ExplosionCase{"AtTheEdge", {4.5f, 0, 0}, 4, {0, 0, 0}},
                      ExplosionCase{"Beyond", {10, 0, 0}, 4, {0, 0, 0}},
                      ExplosionCase{"RadiusZeroPushesAnywhere", {20, 0, 0}, 0, {5, 0, 0}},
                      ExplosionCase{"CoincidentGoesUp", {0, 0, 0}, 4, {0, 5, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics3dBodies, ExplosionIgnoresKinematicBodiesAndMovesDynamicOnesOverTheNextSteps) {
    Rigidbody* kinematic = Floating(Sphere("unit", {1, 0, 0}));
    // Set before the explosion, since the flag has to be in force when the push arrives.
    kinematic->isKinematic = true;
    kinematic->AddExplosionForce(10, {0, 0, 0}, 5, ForceMode::Impulse);
    Rigidbody* debris = Floating(Sphere("debris", {0, 0, 1}));
    debris->AddExplosionForce(10, {0, 0, 0}, 5, ForceMode::Impulse);
    Step(50);  // one second
    // Compared exactly: a kinematic body must not drift at all, while the debris, which is
    // integrated over 50 steps, gets a tolerance.
    EXPECT_EQ(kinematic->transform()->position(), glm::vec3(1, 0, 0));
    EXPECT_NEAR(debris->transform()->position().z, 1 + 9.0f, 0.05f);  // 10 × (1 − 0.5 / 5) per unit mass
}

TEST_F(Physics3dBodies, ForceModesScaleByMassAndTime) {
    Rigidbody* body = Floating(Sphere("body", {0, 0, 0}));
    body->mass = 4;
    // An impulse is divided by the mass, 8 / 4 = 2, whereas the VelocityChange below adds its 3
    // unchanged.
    body->AddForce({8, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), glm::vec3(2, 0, 0));
    body->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    EXPECT_EQ(body->velocity(), glm::vec3(2, 0, 3));
    // Force and Acceleration wait for the next step and add up there: 100 / 4 = 25 from the force
    // plus 50 regardless of mass, times 0.02 s, gives 1.5.
    body->AddForce({0, 100, 0}, ForceMode::Force);  // 100 / 4 over one step of 0.02 s
    body->AddForce({0, 50, 0}, ForceMode::Acceleration);
    Step();
    EXPECT_NEAR(body->velocity().y, (25.0f + 50.0f) * 0.02f, 1e-4f);
    // A second step with no new force must leave the speed at 1.5; forces that were kept would
    // take it to 3.
    Step();
    EXPECT_NEAR(body->velocity().y, 1.5f, 1e-4f) << "forces act for one step only";
}

// Four bodies share one run of 50 steps, spaced 5 apart on x so that they do not touch one
// another.
TEST_F(Physics3dBodies, GravityDragAndConstraints) {
    Rigidbody* falling = Sphere("falling", {0, 10, 0})->gameObject()->AddComponent<Rigidbody>();
    Rigidbody* floating = Floating(Sphere("floating", {5, 10, 0}));
    Rigidbody* dragged = Floating(Sphere("dragged", {10, 10, 0}));
    dragged->drag = 5;
    dragged->SetVelocity({10, 0, 0});
    Rigidbody* frozen = Floating(Sphere("frozen", {15, 10, 0}));
    // Y is frozen although the body is given a speed of 10 along it; only z is free, so one second
    // carries it from 0 to 10. Its spin is frozen as well, which keeps the rotation at identity.
    frozen->constraints = kFreezePositionY | kFreezeRotation;
    frozen->SetVelocity({0, 10, 10});
    frozen->SetAngularVelocity({3, 3, 3});
    Step(50);
    EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);
    // The tolerance leaves room for integrating in steps: updating velocity before position drops
    // the body 9.81 × 0.02² × 1275 ≈ 5.00 instead of the exact 4.905.
    EXPECT_NEAR(falling->transform()->position().y, 10 - 0.5f * 9.81f, 0.15f);
    EXPECT_EQ(floating->transform()->position(), glm::vec3(5, 10, 0));
    // A factor of 0.9 per step leaves 10 × 0.9^50 ≈ 0.05, below the limit of 0.1 but still above
    // zero, as drag must not reverse the motion.
    EXPECT_LT(dragged->velocity().x, 10 * 0.01f);  // (1 − 5 × 0.02) per step over 50 steps
    EXPECT_GT(dragged->velocity().x, 0.0f);
    EXPECT_NEAR(frozen->transform()->position().y, 10, 1e-5f);
    EXPECT_NEAR(frozen->transform()->position().z, 10, 0.01f);
    EXPECT_EQ(frozen->transform()->rotation(), glm::quat(1, 0, 0, 0));
}

TEST_F(Physics3dBodies, DynamicBoxRestsOnAFloorAndReportsCollisionEnterThenStay) {
    GameObject* floor = Object("floor", {0, 0, 0});
    // Object adds no log of its own, unlike Box and Sphere, so the floor needs one here for its
    // side of the contact to be recorded.
    floor->AddComponent<ContactLog>()->log = &log;
    floor->AddComponent<MeshCollider>()->SetQuad(20, 20);
    BoxCollider* crate = Box("crate", {0, 2, 0});
    crate->gameObject()->AddComponent<Rigidbody>();
    std::vector<Collision> seen;
    crate->gameObject()->GetComponent<ContactLog>()->collisions = &seen;
    // The crate's underside starts 1.5 above the floor, a fall of about 0.55 s, so two seconds
    // also leave time to settle with the centre half a box, 0.5, above the floor.
    Step(100);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.02f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.front().normal.y, 1.0f, 1e-3f) << "the floor pushes the crate up";
    EXPECT_NEAR(seen.front().point.y, 0.0f, 0.05f);
    EXPECT_LT(seen.front().relativeVelocity.y, -1.0f) << "the crate was falling onto the floor";
    // Taking the log here empties it, so that the events read after the next Step belong to that
    // step alone.
    const std::vector<std::string> events = Take();
    ASSERT_FALSE(events.empty());
    EXPECT_THAT(events, Contains("crate>CollisionEnter>floor"));
    EXPECT_THAT(events, Contains("floor>CollisionEnter>crate"));
    Step();
    const std::vector<std::string> resting = Take();
    EXPECT_THAT(resting, Contains("crate>CollisionStay>floor"));
    EXPECT_THAT(resting, Not(Contains("crate>CollisionExit>floor")));
    EXPECT_NEAR(glm::length(seen.back().relativeVelocity), 0.0f, 0.05f);
}

TEST_F(Physics3dBodies, KinematicUnitsTouchingReportCollisionStayEveryStep) {
    std::vector<Collision> seen;
    BoxCollider* enemy = Box("enemy", {0, 0, 0});
    enemy->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    enemy->gameObject()->GetComponent<ContactLog>()->collisions = &seen;
    BoxCollider* tank = Box("tank", {3, 0, 0});
    tank->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    for (int i = 0; i < 3; ++i) {
        tank->transform()->Translate({-0.7f, 0, 0}, true);  // arrives overlapping at x 0.9
        Step();
    }
    Step(3);
    int stays = 0;
    for (const std::string& e : Take()) {
        // The comparison yields 0 or 1, so only the enemy's own stay notices are counted; the
        // enter and the tank's notices also in the log add nothing.
        stays += e == "enemy>CollisionStay>tank";
    }
    EXPECT_EQ(stays, 3);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().gameObject, tank->gameObject());
    EXPECT_NEAR(seen.back().normal.x, -1.0f, 1e-3f) << "the normal points from the tank toward the enemy";
    EXPECT_EQ(enemy->transform()->position(), glm::vec3(0, 0, 0)) << "kinematic units are never pushed";
}

// The walls overlap by half a box, yet neither has a Rigidbody, and a solid pair needs one before
// it reports a contact.
TEST_F(Physics3dBodies, SolidCollidersWithoutBodiesReportNothingToEachOther) {
    Box("wallA", {0, 0, 0});
    Box("wallB", {0.5f, 0, 0});
    Step(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Physics3dBodies, KinematicBodyPushesADynamicOne) {
    BoxCollider* pusher = Box("pusher", {-2, 0.5f, 0});
    pusher->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    BoxCollider* crate = Box("crate", {0, 0.5f, 0});
    Floating(crate);
    // The pusher's front face starts at −1.5 and meets the crate's side at −0.5 after ten moves of
    // 0.1. The remaining fifteen must shove the crate; the bound of 0.3 asks for a clear push, not
    // an exact distance.
    for (int i = 0; i < 25; ++i) {
        pusher->transform()->Translate({0.1f, 0, 0}, true);
        Step();
    }
    EXPECT_GT(crate->transform()->position().x, 0.3f);
}

TEST_F(Physics3dBodies, MovingADynamicBodyByCodeKeepsItsVelocityAndDeactivationClearsIt) {
    Rigidbody* body = Floating(Sphere("loaf", {0, 0, 0}));
    body->SetVelocity({0, 0, 5});
    Step();
    // This also puts z back to 0 after the first step had moved it to 0.1. The next step adds 5 ×
    // 0.02 = 0.1 from the new place; a lost velocity would leave z at 0, and an ignored move would
    // give 0.2.
    body->transform()->SetPosition({10, 0, 0});
    Step();
    EXPECT_NEAR(body->transform()->position().x, 10, 1e-4f);
    EXPECT_NEAR(body->transform()->position().z, 0.1f, 1e-4f);
    EXPECT_EQ(body->velocity(), glm::vec3(0, 0, 5));
    // Switching the object off and on with no step between is enough to drop the velocity.
    body->gameObject()->SetActive(false);
    body->gameObject()->SetActive(true);
    EXPECT_EQ(body->velocity(), glm::vec3(0, 0, 0));
}

TEST_F(Physics3dBodies, ShotBodyFrozenWithoutGravityStaysWhereCodePutsIt) {
    SphereCollider* shot = Sphere("shot", {0, 1, 0}, 0.25f, true);
    Rigidbody* body = Floating(shot);
    // With every axis frozen the simulation contributes no motion, so the position is the sum of
    // the moves: 10 × 0.5 = 5.
    body->constraints = kFreezeAll;
    Sphere("enemy", {0, 1, 3});
    std::vector<std::string> enters;
    for (int i = 0; i < 10; ++i) {
        shot->transform()->Translate({0, 0, 0.5f}, true);
        Step();
        // The shot overlaps the enemy while their centres are less than 0.25 + 0.5 = 0.75 apart,
        // which holds at z 2.5, 3 and 3.5. Three overlapping steps must still produce a single
        // enter.
        for (const std::string& e : Take()) {
            if (e == "shot>TriggerEnter>enemy") {
                enters.push_back(e);
            }
        }
    }
    EXPECT_NEAR(shot->transform()->position().z, 5, 1e-4f);
    EXPECT_EQ(enters.size(), 1u);
}

TEST_F(Physics3dBodies, RemovingTheRigidbodyTurnsTheColliderBackIntoAFollower) {
    SphereCollider* sphere = Sphere("ball", {0, 5, 0});
    Rigidbody* body = sphere->gameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(sphere->attachedRigidbody(), body);
    Step(10);
    const float height = sphere->transform()->position().y;
    EXPECT_LT(height, 5.0f);
    Destroy(body);  // no longer simulated from the next step, though it goes at the end of the frame
    Step(10);
    EXPECT_EQ(sphere->attachedRigidbody(), nullptr);
    // Exact equality, because not even one further step of falling is allowed after Destroy.
    EXPECT_EQ(sphere->transform()->position().y, height);
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

TEST_F(Physics3dBodies, QueriesFindADynamicBodyWhereTheSimulationLeftIt) {
    SphereCollider* ball = Sphere("ball", {0, 10, 0});
    ball->gameObject()->AddComponent<Rigidbody>();
    Step(50);
    const float height = ball->transform()->position().y;
    ASSERT_LT(height, 6.0f);
    RaycastHit hit;
    // The cast stops when the surfaces meet, 0.1 + 0.5 = 0.6 before the ball's centre, hence a
    // distance of 5 − 0.6.
    ASSERT_TRUE(Physics::SphereCast(Ray({0, height, -5}, {0, 0, 1}), 0.1f, hit, 10.0f));
    EXPECT_NEAR(hit.distance, 5 - 0.6f, 0.05f);
    // The probe's centre lies 0.05 outside the ball's top, and its radius of 0.1 reaches in, so a
    // match requires the query to use the current height.
    EXPECT_EQ(Physics::OverlapSphere({0, height + 0.55f, 0}, 0.1f).size(), 1u);
}

// A fast body has left the place where the step began; queries must see its leading side too.
TEST_F(Physics3dBodies, QueriesFindAFastBodysLeadingSideAfterTheStep) {
    SphereCollider* ball = Sphere("ball", {0, 10, 0});
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    // At 0.6 per step the ball travels further than its radius. After three steps it is at 8.2; a
    // shape left at the start of the last step, 8.8, would end at 8.3 and miss the probe around
    // 7.65.
    body->SetVelocity({0, -30, 0});
    Step(3);
    const float height = ball->transform()->position().y;
    ASSERT_LT(height, 8.5f);
    EXPECT_EQ(Physics::OverlapSphere({0, height - 0.55f, 0}, 0.1f).size(), 1u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Ray({0, height - 0.45f, -5}, {0, 0, 1}), 0.01f, hit, 10.0f));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_TRUE(Physics::Raycast(Ray({0, height - 0.45f, -5}, {0, 0, 1}), hit, 10.0f));
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

TEST_F(Physics3dBodies, WhenTheBodysColliderGoesTheNextColliderOfTheObjectCarriesTheBody) {
    GameObject* object = Object("debris", {0, 10, 0});
    // Only one collider at a time carries the body. The sphere is added first and gets it, so the
    // box reports no attached body until the sphere is gone.
    auto* first = object->AddComponent<SphereCollider>();
    auto* second = object->AddComponent<BoxCollider>();
    auto* body = object->AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(first->attachedRigidbody(), body);
    EXPECT_EQ(second->attachedRigidbody(), nullptr);
    Destroy(first);
    Step(2);
    EXPECT_EQ(second->attachedRigidbody(), body);
    EXPECT_TRUE(body->simulated());
    // Measured after the handover, so the further drop shows that the body really moves again
    // through the box and is not merely attached to it.
    const float height = object->transform()->position().y;
    Step(5);
    EXPECT_LT(object->transform()->position().y, height);
}

}  // namespace
}  // namespace rs::test

namespace rs::test {
namespace {

TEST_F(Physics3dBodies, AMeshWithADynamicBodyIsMovedOnlyByItsTransform) {
    GameObject* ramp = Object("ramp", {0, 5, 0});
    ramp->AddComponent<MeshCollider>()->SetQuad(4, 4);
    Rigidbody* body = ramp->AddComponent<Rigidbody>();
    // Gravity is left on, yet the mesh must neither move nor gain velocity. Setting the transform
    // afterwards has to carry its surface along, which the ray finds at 2.
    Step(10);
    EXPECT_EQ(ramp->transform()->position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    ramp->transform()->SetPosition({0, 2, 0});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

// A unit moved by code reports the velocity of its moves; one that only slides does not spin.
TEST_F(Physics3dBodies, KinematicBodyReportsTheVelocityOfItsMovesAndSpinsOnlyWhenTurned) {
    SphereCollider* unit = Sphere("unit", {0, 0, 0});
    auto* body = unit->gameObject()->AddComponent<Rigidbody>();
    body->isKinematic = true;
    // Turned before the first step, so the loop runs with a constant rotation that is not
    // identity, and the spin must still be exactly zero.
    unit->transform()->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    Step();
    for (int i = 1; i <= 3; ++i) {
        unit->transform()->SetPosition({0.1f * static_cast<float>(i), 0, 0});
        Step();
        // A move of 0.1 in one step of 0.02 s is a speed of 5.
        EXPECT_NEAR(body->velocity().x, 5.0f, 1e-3f);
        EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));
    }
    // A step without a move brings the reported velocity back to zero; it describes the last step
    // only.
    Step();
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    // From 30 to 32 degrees in one step: 2 degrees / 0.02 s is 100 degrees per second, about 1.745
    // radians.
    unit->transform()->SetRotation(glm::angleAxis(glm::radians(32.0f), glm::vec3(0, 1, 0)));
    Step();
    EXPECT_NEAR(body->angularVelocity().y, glm::radians(2.0f) / 0.02f, 1e-2f);
}

}  // namespace
}  // namespace rs::test
