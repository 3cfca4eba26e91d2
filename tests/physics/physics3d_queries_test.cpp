/*
 * Checks rays, sphere casts and overlap spheres against a fixed row of targets set up afresh for
 * each test. Parameterised tables cover masks, lengths, trigger handling and ignore sets; the
 * single tests cover hit details, degenerate input and colliders that were moved, resized or
 * switched shortly before. Many queries run with no step after such a change, so they require the
 * query itself to see the current state. The Names helpers turn results into lists of object names
 * for comparison.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "physics/physics3d_fixture.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kEnemy = 9;
constexpr int kTrigger = 12;
constexpr int kTerrain = 13;

// Keeps the order of the hits, so comparing the list also checks that they come nearest first.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.gameObject()->name());
    }
    return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) {
        names.push_back(collider->gameObject()->name());
    }
    // Sorted because the tests expect no particular order from an overlap query; expected lists
    // must be sorted as well.
    std::sort(names.begin(), names.end());
    return names;
}

// A row of targets along +Z: a box on layer 0 at z 5, an enemy sphere at z 10, a trigger
// volume at z 15, a terrain wall at z 20; and a floor 3 below everything.
class Physics3dQueries : public Physics3dTest {
protected:
    // Along the z axis the near faces are at 4.5 for the crate, 9.5 for the enemy, 14 for the
    // volume and 19.5 for the wall. The expected distances below follow from these. A level ray at
    // y 0 runs parallel to the floor and does not meet it.
    void SetUp() override {
        Box("crate", {0, 0, 5});
        Sphere("enemy", {0, 0, 10}, 0.5f, false, kEnemy);
        Box("volume", {0, 0, 15}, glm::vec3(2.0f), true, kTrigger);
        Box("wall", {0, 0, 20}, {10, 4, 1}, false, kTerrain);
        GameObject* floor = Object("floor", {0, -3, 0}, kTerrain);
        floor->AddComponent<MeshCollider>()->SetQuad(100, 100);
    }
};

// One ray query down the row and the names it should return, nearest first. An empty list means
// that the single-hit form must report a miss too.
struct RayCase {
    const char* name;
    // In world units, whatever the length of the ray's direction.
    float maxDistance;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    std::vector<std::string> expected;
};

void PrintTo(const RayCase& c, std::ostream* out) {
    *out << c.name;
}

class RaycastAllCases : public Physics3dQueries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastAllCases, HitsNearestFirstWithinMaskAndLength) {
    const RayCase& c = GetParam();
    // With a direction of length 2, scaling the limit by it would show: 12 would reach z 24 and
    // take in volume and wall, and 4.4 would reach 8.8 and hit the crate.
    const Ray ray{{0, 0, 0}, {0, 0, 2}};  // the direction need not be normalised
    EXPECT_EQ(Names(Physics::RaycastAll(ray, c.maxDistance, c.mask, c.triggers)), c.expected);
    RaycastHit nearest;
    // The single-hit form must agree with the list: a hit exactly when the list is not empty, and
    // then its first entry.
    const bool hit = Physics::Raycast(ray, nearest, c.maxDistance, c.mask, c.triggers);
    ASSERT_EQ(hit, !c.expected.empty());
    if (hit) {
        EXPECT_EQ(nearest.gameObject()->name(), c.expected.front());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Row, RaycastAllCases,
    ::testing::Values(
        RayCase{"Unlimited",
                Physics::kInfinity,
                kAllLayers,
                QueryTriggerInteraction::Collide,
                {"crate", "enemy", "volume", "wall"}},
        RayCase{"TriggersIgnored",
                Physics::kInfinity,
                kAllLayers,
                QueryTriggerInteraction::Ignore,
                {"crate", "enemy", "wall"}},
        RayCase{"Limited", 12.0f, kAllLayers, QueryTriggerInteraction::Collide, {"crate", "enemy"}},
        RayCase{"JustShort", 4.4f, kAllLayers, QueryTriggerInteraction::Collide, {}},
        RayCase{"TerrainOnly",
                Physics::kInfinity,
                LayerBit(kTerrain),
                QueryTriggerInteraction::Collide,
                {"wall"}},
        RayCase{
            "LayerZeroOnly", Physics::kInfinity, LayerBit(0), QueryTriggerInteraction::Collide, {"crate"}},
        RayCase{"EnemiesAndTriggers",
                Physics::kInfinity,
                LayerBit(kEnemy) | LayerBit(kTrigger),
                QueryTriggerInteraction::Collide,
                {"enemy", "volume"}},
        RayCase{"NoLayers", Physics::kInfinity, 0, QueryTriggerInteraction::Collide, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics3dQueries, RayHitReportsPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The crate's centre at 5 less half its depth. The normal points back against the ray, and
    // there is no rigidbody because none was added to the crate.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(Physics3dQueries, DownwardRayFindsTheFloorMeshOnTheTerrainLayer) {
    RaycastHit hit;
    // Starts at x 30 and z 30, well beside the row, so the floor is all that lies below. The wall
    // shares the terrain layer but ends at x 5.
    ASSERT_TRUE(Physics::Raycast({30, 20, 30}, {0, -1, 0}, hit, Physics::kInfinity, LayerBit(kTerrain)));
    EXPECT_EQ(hit.gameObject()->name(), "floor");
    EXPECT_NEAR(hit.point.y, -3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST_F(Physics3dQueries, SphereCastsMeetTheFloorMeshFromFarAndNear) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Ray({30, 20, 30}, {0, -1, 0}), 0.5f, hit));
    EXPECT_EQ(hit.gameObject()->name(), "floor");
    // A cast's distance is how far the sphere's centre travels: from y 20 to the floor at -3 is
    // 23, less the radius of 0.5.
    EXPECT_NEAR(hit.distance, 22.5f, 0.02f);
    ASSERT_TRUE(Physics::SphereCast(Ray({30, -2, 30}, {0, -1, 0}), 0.5f, hit, 5.0f));
    // From y -2 the floor is 1 below the centre, so the sphere touches after 0.5. The point lies
    // on the mesh, not at the sphere's centre.
    EXPECT_NEAR(hit.distance, 0.5f, 0.02f);
    EXPECT_NEAR(hit.point.y, -3.0f, 0.02f);
    // The length limits the centre's travel as well: 0.4 is short of the 0.5 needed.
    EXPECT_FALSE(Physics::SphereCast(Ray({30, -2, 30}, {0, -1, 0}), 0.5f, hit, 0.4f));
}

TEST_F(Physics3dQueries, ZeroDirectionAndNegativeLengthFindNothing) {
    // A zero direction cannot be normalised, so it has to give a plain miss. The crate stands
    // straight ahead for the next ray, whose negative length alone rules it out.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    Ray nowhere;
    nowhere.direction = glm::vec3(0.0f);
    EXPECT_THAT(Physics::SphereCastAll(nowhere, 1.0f), IsEmpty());
    EXPECT_THAT(Physics::RaycastAll(nowhere), IsEmpty());
}

TEST_F(Physics3dQueries, SwitchedOffCollidersAreNotHit) {
    GameObject* crate = World::Current()->Find("crate");
    ASSERT_NE(crate, nullptr);
    // No step follows, so the switch must take effect for the very next query, in both directions.
    // The length of 12 keeps volume and wall out of the lists.
    crate->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Names(Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 12.0f)),
              std::vector<std::string>{"enemy"});
    crate->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(Names(Physics::RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}, 12.0f)),
              (std::vector<std::string>{"crate", "enemy"}));
}

// A collider switched back on stands where its object now is, with the shape and scale it now has,
// whether its physics record is reused or rebuilt.
TEST_F(Physics3dQueries, ColliderSwitchedBackOnIsFoundWhereAndAsItNowIs) {
    // Each case changes the crate while its collider is off. Position, size and scale are set
    // every time, so a case does not depend on what the one before it used.
    struct Case {
        const char* change;
        glm::vec3 position;
        glm::vec3 size;
        glm::vec3 scale;
        // The centre at z 8 less half the depth, which is size times scale: 8 - 0.5 = 7.5, 8 - 4 /
        // 2 = 6 and 8 - 6 / 2 = 5.
        float expectedNear;  // where a ray down +Z from the origin at x 30 first meets it
    };
    const Case cases[] = {
        {"moved only", {30, 0, 8}, {1, 1, 1}, {1, 1, 1}, 7.5f},
        {"resized", {30, 0, 8}, {1, 1, 4}, {1, 1, 1}, 6.0f},
        {"rescaled", {30, 0, 8}, {1, 1, 1}, {1, 1, 6}, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        GameObject* crate = World::Current()->Find("crate");
        auto* box = crate->GetComponent<BoxCollider>();
        // Lets physics settle with the crate in its original place, so that there is an old state
        // which could wrongly survive.
        Step();
        box->SetEnabled(false);
        crate->transform()->SetPosition(c.position);
        crate->transform()->SetLocalScale(c.scale);
        box->size = c.size;
        box->SetEnabled(true);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.gameObject(), crate);
        EXPECT_NEAR(hit.distance, c.expectedNear, 1e-3f);
        // Crosses the crate's first place from the side; a stale shape there would be hit after
        // 2.5.
        EXPECT_FALSE(Physics::Raycast({-3, 0, 5}, {1, 0, 0}, hit, 6.0f)) << "nothing left at the old place";
        // Puts the crate back, with its collider on, for the next case.
        crate->transform()->SetPosition({0, 0, 5});
        crate->transform()->SetLocalScale({1, 1, 1});
        box->size = {1, 1, 1};
        Step();
    }
}

TEST_F(Physics3dQueries, QueriesSeeObjectsMovedSinceTheLastStep) {
    Step();
    // In front of the crate now. Had the query used the positions of the last step, the crate at
    // 4.5 would be the nearest.
    World::Current()->Find("enemy")->transform()->SetPosition({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "enemy");
}

TEST_F(Physics3dQueries, SphereCastAllCollectsEverythingAlongTheWayNearestFirst) {
    // Off the row's axis by 0.9: a plain ray passes beside the crate and the enemy, a sphere of
    // 0.5 does not.
    const Ray ray{{0.9f, 0, 0}, {0, 0, 1}};
    // At x 0.9 the ray is 0.4 outside the crate and the enemy, but inside the volume, which
    // reaches x 1, and the wall, which reaches x 5.
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"volume", "wall"}));
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(ray, 0.5f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"crate", "enemy", "volume", "wall"}));
    for (size_t i = 1; i < hits.size(); ++i) {
        EXPECT_LE(hits[i - 1].distance, hits[i].distance);
    }
    // The edge is 0.4 to the side, so the sphere of 0.5 touches it sqrt(0.25 - 0.16) = 0.3 before
    // drawing level: 4.5 - 0.3 = 4.2.
    EXPECT_NEAR(hits[0].distance, 4.2f, 0.02f);  // the sphere meets the crate's edge (0.5, 0, 4.5)
}

TEST_F(Physics3dQueries, SphereCastNearestHonoursMaskLengthAndTriggers) {
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    RaycastHit hit;
    // The crate is nearer but on layer 0, which the mask leaves out, so it must not block the
    // cast.
    ASSERT_TRUE(
        Physics::SphereCast(ray, 0.25f, hit, Physics::kInfinity, LayerBit(kEnemy) | LayerBit(kTrigger)));
    EXPECT_EQ(hit.gameObject()->name(), "enemy");
    // The enemy's centre at 10 less both radii, 0.5 and 0.25. The length of 8 used last falls
    // short of this.
    EXPECT_NEAR(hit.distance, 9.25f, 0.02f);
    ASSERT_TRUE(Physics::SphereCast(ray, 0.25f, hit, Physics::kInfinity, LayerBit(kTrigger)));
    EXPECT_EQ(hit.gameObject()->name(), "volume");
    EXPECT_FALSE(Physics::SphereCast(ray, 0.25f, hit, Physics::kInfinity, LayerBit(kTrigger),
                                     QueryTriggerInteraction::Ignore));
    EXPECT_FALSE(Physics::SphereCast(ray, 0.25f, hit, 8.0f, LayerBit(kEnemy)));
}

TEST_F(Physics3dQueries, SphereCastStartingInsideAStrangerMeetsItAtDistanceZero) {
    // A shot fired from inside an enemy hits that enemy at once.
    const Ray ray{{0, 0, 10.2f}, {0, 0, 1}};
    // The length of 6 takes in the volume, touched after 14 - 0.25 - 10.2 = 3.55, but not the
    // wall, which would need 9.05.
    const std::vector<RaycastHit> hits = Physics::SphereCastAll(ray, 0.25f, 6.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"enemy", "volume"}));
    EXPECT_EQ(hits[0].distance, 0.0f);
    // When a cast starts in contact the normal is the reversed direction of the cast. The enemy's
    // own surface normal would point the other way here, as the start lies beyond its centre.
    EXPECT_EQ(hits[0].normal, glm::vec3(0, 0, -1));
}

constexpr int kShot = 10;

// Shots are triggers on their own layer, cast from where they stand; "shot" leaves first and
// "sibling" left the same muzzle beside it.
struct CasterCase {
    const char* name;
    // Puts the shot into the query's ignore set, which also names it as the caster.
    bool ignoreOwnTrigger;
    bool siblingIgnored;  // the two shots ignore contact with each other
    std::vector<std::string> expected;
    // Zero while the cast still starts inside a shot that is not passed over.
    float firstDistance;
};

void PrintTo(const CasterCase& c, std::ostream* out) {
    *out << c.name;
}

class CasterCases : public Physics3dQueries, public ::testing::WithParamInterface<CasterCase> {};

TEST_P(CasterCases, SphereCastPassesOverTheCasterAndWhatItIgnores) {
    const CasterCase& c = GetParam();
    SphereCollider* shot = Sphere("shot", {0, 0, 2}, 0.25f, true, kShot);
    // Only 0.1 ahead of the shot with the same radius, so the cast starts inside both triggers.
    // Both are then at distance 0, and the expected lists put the shot first.
    SphereCollider* sibling = Sphere("sibling", {0, 0, 2.1f}, 0.25f, true, kShot);
    if (c.siblingIgnored) {
        Physics::IgnoreCollision(*shot, *sibling);
    }
    const Collider* const own[] = {shot};
    // The pair between the shots counts for a cast only through this set: with the shot in it, the
    // sibling is passed over too; with an empty one, neither is.
    const QueryIgnore ignore = c.ignoreOwnTrigger ? QueryIgnore(own) : QueryIgnore();
    const Ray ray{{0, 0, 2}, {0, 0, 1}};
    // Leaves the crate and the two shots as candidates; enemy, volume and wall are on other
    // layers.
    const LayerMask mask = LayerBit(0) | LayerBit(kShot);
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll(ray, 0.25f, 5.0f, mask, QueryTriggerInteraction::Collide, ignore);
    EXPECT_EQ(Names(hits), c.expected);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(hits[0].distance, c.firstDistance, 0.02f);
    RaycastHit nearest;
    ASSERT_TRUE(
        Physics::SphereCast(ray, 0.25f, nearest, 5.0f, mask, QueryTriggerInteraction::Collide, ignore));
    EXPECT_EQ(nearest.gameObject()->name(), c.expected.front());
}

INSTANTIATE_TEST_SUITE_P(
    Muzzle, CasterCases,
    ::testing::Values(
        // Without an ignore set a shot is stuck on its own trigger and its sibling.
        CasterCase{"NothingIgnored", false, false, {"shot", "sibling", "crate"}, 0.0f},
        CasterCase{"OwnTriggerOnly", true, false, {"sibling", "crate"}, 0.0f},
        // The crate's face at z 4.5 less the cast radius.
        CasterCase{"OwnTriggerAndIgnoredSibling", true, true, {"crate"}, 2.25f},
        // An ignore pair alone skips nothing: the cast names no caster.
        CasterCase{"PairWithoutCaster", false, true, {"shot", "sibling", "crate"}, 0.0f}),
    [](const ::testing::TestParamInfo<CasterCase>& info) { return std::string(info.param.name); });

// One overlap sphere, with the names of the colliders it should touch.
struct OverlapCase {
    const char* name;
    glm::vec3 centre;
    float radius;
    LayerMask mask;
    QueryTriggerInteraction triggers;
    std::vector<std::string> expected;  // sorted
};

void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class OverlapCases : public Physics3dQueries, public ::testing::WithParamInterface<OverlapCase> {};

// Names sorts the colliders, so what is compared is which ones were found, each once, and not
// their order.
TEST_P(OverlapCases, FindEveryColliderTouchingTheSphere) {
    const OverlapCase& c = GetParam();
    EXPECT_EQ(Names(Physics::OverlapSphere(c.centre, c.radius, c.mask, c.triggers)), c.expected);
}

// The spheres reach just past a surface or stop just short of it. From z 3.6 a radius of 1 reaches
// 4.6 and touches the crate's face at 4.5; from 3.4 it ends at 4.4 and finds nothing. From 7.5 a
// radius of 2.1 spans 5.4 to 9.6 and touches the crate's back at 5.5 and the enemy's front at 9.5.
INSTANTIATE_TEST_SUITE_P(
    Row, OverlapCases,
    ::testing::Values(
        OverlapCase{"Nothing", {0, 0, 2}, 1.0f, kAllLayers, QueryTriggerInteraction::Collide, {}},
        OverlapCase{
            "FloorOnly", {0, -2.5f, 2}, 1.0f, kAllLayers, QueryTriggerInteraction::Collide, {"floor"}},
        OverlapCase{"TouchingTheCrateFace",
                    {0, 0, 3.6f},
                    1.0f,
                    kAllLayers,
                    QueryTriggerInteraction::Collide,
                    {"crate"}},
        OverlapCase{
            "JustShortOfTheCrate", {0, 0, 3.4f}, 1.0f, kAllLayers, QueryTriggerInteraction::Collide, {}},
        OverlapCase{"CrateAndEnemy",
                    {0, 0, 7.5f},
                    2.1f,
                    kAllLayers,
                    QueryTriggerInteraction::Collide,
                    {"crate", "enemy"}},
        OverlapCase{"EnemyAndVolume",
                    {0, 0, 12.5f},
                    2.1f,
                    kAllLayers,
                    QueryTriggerInteraction::Collide,
                    {"enemy", "volume"}},
        OverlapCase{
            "VolumeIgnored", {0, 0, 12.5f}, 2.1f, kAllLayers, QueryTriggerInteraction::Ignore, {"enemy"}},
        OverlapCase{"LargeOnEnemies",
                    {0, 0, 10},
                    30.0f,
                    LayerBit(kEnemy),
                    QueryTriggerInteraction::Collide,
                    {"enemy"}},
        OverlapCase{"LargeOnAll",
                    {0, 0, 10},
                    30.0f,
                    kAllLayers,
                    QueryTriggerInteraction::Collide,
                    {"crate", "enemy", "floor", "volume", "wall"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Physics3dQueries, OverlapCountsFollowScaleAndCentreOffsets) {
    GameObject* big = Object("big", {40, 0, 0});
    auto* sphere = big->AddComponent<SphereCollider>();
    sphere->radius = 0.5f;
    sphere->center = {0, 0, 1};
    big->transform()->SetLocalScale({3, 1, 1});  // radius grows with the largest axis: 1.5; centre at z 1
    // The scaled sphere spans z -0.5 to 2.5. The first probe reaches down to 2.3 and touches; the
    // second ends at -0.6 and does not. Without the scale the sphere would end at 1.5 and the
    // first probe would miss.
    EXPECT_EQ(Physics::OverlapSphere({40, 0, 2.4f}, 0.1f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({40, 0, -0.7f}, 0.1f).size(), 0u);
}

// Short queries look only near their own box: whatever moved, by itself or with a parent, is found
// where it now stands and nowhere else, across cell borders and on both sides of the origin.
TEST_F(Physics3dQueries, ShortQueriesFindMovedCollidersOnlyWhereTheyNowStand) {
    SphereCollider* ball = Sphere("ball", {-30, 0, -3});
    glm::vec3 previous = ball->transform()->position();
    for (int i = 0; i < 8; ++i) {
        // Eight such moves lead from (-30, 0, -3) to (-18, 0, 5), so z changes sign on the way.
        // Each is about 1.8 long, enough for a probe at the old place to be clear of the ball.
        const glm::vec3 next = previous + glm::vec3(1.5f, 0, 1.0f);
        ball->transform()->SetPosition(next);
        // Some moves are seen by a step first, some only by the first query of a frame without one.
        engine.Tick(i % 2 == 0 ? 0.02f : 0.001f);
        // The probe sits 0.55 above the centre with radius 0.1, so it reaches just 0.05 into the
        // ball's top. A ball recorded slightly off its place would be missed.
        EXPECT_EQ(Names(Physics::OverlapSphere(next + glm::vec3(0, 0.55f, 0), 0.1f)),
                  std::vector<std::string>{"ball"})
            << "move " << i;
        EXPECT_THAT(Physics::OverlapSphere(previous + glm::vec3(0, 0.55f, 0), 0.1f), IsEmpty())
            << "move " << i;
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(Ray(next + glm::vec3(-2, 0, 0), {1, 0, 0}), 0.1f, hit, 3.0f)) << i;
        // The cast starts 2 beside the ball's centre: 2 less the radii 0.5 and 0.1.
        EXPECT_NEAR(hit.distance, 1.4f, 1e-3f);
        previous = next;
    }

    GameObject* parent = Object("carrier", {-40, 0, 8});
    SphereCollider* rider = Sphere("rider", {-40, 0, 8});
    rider->transform()->SetParent(parent->transform());
    Step();
    // The rider's own transform is not touched; it moves by (4, 0, 4) through its parent, and no
    // step runs before the queries.
    parent->transform()->SetPosition({-36, 0, 12});
    EXPECT_EQ(Names(Physics::OverlapSphere({-36, 0.55f, 12}, 0.1f)), std::vector<std::string>{"rider"});
    EXPECT_THAT(Physics::OverlapSphere({-40, 0.55f, 8}, 0.1f), IsEmpty());

    rider->SetEnabled(false);
    // Switching off removes it from short queries at once, and switching on brings it back at the
    // place its parent has carried it to.
    EXPECT_THAT(Physics::OverlapSphere({-36, 0.55f, 12}, 0.1f), IsEmpty());
    rider->SetEnabled(true);
    EXPECT_EQ(Names(Physics::OverlapSphere({-36, 0.55f, 12}, 0.1f)), std::vector<std::string>{"rider"});
}

}  // namespace
}  // namespace rs::test
