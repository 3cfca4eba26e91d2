/*
 * Checks the exact sphere sweeps in two ways. Fixed cases compare the rounded box and capsule
 * functions with distances worked out by hand. A seeded random test then sweeps spheres at turned
 * and scaled colliders and compares each result with the collider's own nearest points, which
 * serve as an independent measure.
 */
#include <random>

#include <gmock/gmock.h>

#include "physics/physics3d_fixture.h"
#include "platform/physics/SweepMath.h"
#include "platform/runtime/MathUtil.h"

namespace rs::test {
namespace {

struct EntryCase {
    const char* name;
    glm::vec3 origin;
    // Need not be of unit length; the test normalises it before the call.
    glm::vec3 direction;
    float radius;
    // Travel up to the first touch, or nullopt for a miss, in which case the normal is not
    // compared.
    std::optional<float> distance;
    glm::vec3 normal;
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class RoundedBoxEntries : public ::testing::TestWithParam<EntryCase> {};

// A unit cube (half extents 0.5) grown by the given radius.
TEST_P(RoundedBoxEntries, MatchTheGeometry) {
    const EntryCase& c = GetParam();
    const auto entry =
        sweep::IntoRoundedBox(c.origin, glm::normalize(c.direction), glm::vec3(0.5f), c.radius);
    // Hit or miss must agree before the optional distance is read below.
    ASSERT_EQ(entry.has_value(), c.distance.has_value());
    if (entry) {
        EXPECT_NEAR(entry->distance, *c.distance, 1e-4f);
        EXPECT_NEAR(glm::length(entry->normal - c.normal), 0.0f, 1e-4f);
    }
}

// FaceOn: 5 less the half extent 0.5 and the radius 0.5 is 4. RoundedEdge passes 0.2 outside the
// edge, so it touches sqrt(0.09 - 0.04), about 0.224, before z -0.5. JustBeside passes at 0.31,
// more than the radius 0.3. Corner runs down the diagonal: sqrt(27) to the centre, less sqrt(0.75)
// to the cube's corner and the radius.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundedBoxEntries,
    ::testing::Values(EntryCase{"FaceOn", {0, 0, -5}, {0, 0, 1}, 0.5f, 4.0f, {0, 0, -1}},
                      EntryCase{"PlainBox", {0, 0, -5}, {0, 0, 1}, 0.0f, 4.5f, {0, 0, -1}},
                      // Passing 0.5 + 0.3 beside the edge at x 0.5, z -0.5: the rounded edge is met.
                      EntryCase{"RoundedEdge",
                                {0.7f, 0, -5},
                                {0, 0, 1},
                                0.3f,
                                4.5f - std::sqrt(0.09f - 0.04f),
                                glm::normalize(glm::vec3(0.2f, 0, -std::sqrt(0.05f)))},
                      EntryCase{"JustBeside", {0.81f, 0, -5}, {0, 0, 1}, 0.3f, std::nullopt, {}},
                      EntryCase{"MovingAway", {0, 0, -5}, {0, 0, -1}, 0.5f, std::nullopt, {}},
                      EntryCase{"Corner",
                                {3, 3, 3},
                                {-1, -1, -1},
                                0.25f,
                                std::sqrt(27.0f) - std::sqrt(0.75f) - 0.25f,
                                glm::normalize(glm::vec3(1, 1, 1))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics3dSweepMath, CapsuleSideAndCaps) {
    // The ends of the capsule's inner segment; with radius 0.5 the rounded tips reach y -1.5 and
    // 1.5.
    const glm::vec3 a(0, -1, 0), b(0, 1, 0);
    auto side = sweep::IntoCapsule({-5, 0.5f, 0}, {1, 0, 0}, a, b, 0.5f);
    ASSERT_TRUE(side);
    // Level with the straight part: 5 less the radius. The cast from above meets the tip at 1.5,
    // hence 3.5.
    EXPECT_NEAR(side->distance, 4.5f, 1e-5f);
    EXPECT_NEAR(side->normal.x, -1.0f, 1e-5f);
    auto cap = sweep::IntoCapsule({0, 5, 0}, {0, -1, 0}, a, b, 0.5f);
    ASSERT_TRUE(cap);
    EXPECT_NEAR(cap->distance, 3.5f, 1e-5f);
    EXPECT_NEAR(cap->normal.y, 1.0f, 1e-5f);
    // Runs parallel to the axis at 0.6, outside the radius, so it must miss.
    EXPECT_FALSE(sweep::IntoCapsule({0.6f, 5, 0}, {0, -1, 0}, a, b, 0.5f));
}

// Every exact cast agrees with its shape's nearest points: just before the reported distance the
// sphere is clear of the collider, at it the sphere touches; a miss stays clear all the way.
class Physics3dSweepAgreement : public Physics3dTest {};

TEST_F(Physics3dSweepAgreement, ExactCastsMatchNearestPointsOfTurnedScaledShapes) {
    // A fixed seed gives the same engine sequence in each run, so a failing trial number can be
    // looked at again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int hits = 0;
    for (int trial = 0; trial < 120; ++trial) {
        GameObject* object = Object("shape", {unit(random), unit(random), unit(random)});
        object->transform()->SetRotation(
            Math::Euler(unit(random) * 180, unit(random) * 180, unit(random) * 180));
        object->transform()->SetLocalScale({1 + 0.5f * unit(random), 1 + 0.5f * unit(random), 1.2f});
        Collider* collider = nullptr;
        // The three shapes take turns, 40 trials each.
        switch (trial % 3) {
            case 0:
                collider = object->AddComponent<SphereCollider>();
                break;
            case 1:
                collider = object->AddComponent<BoxCollider>();
                break;
            default: {
                auto* capsule = object->AddComponent<CapsuleCollider>();
                // Alternates over the capsule trials: trial 2 gives 0, trial 5 gives 2.
                capsule->direction = trial % 2 == 0 ? 0 : 2;
                collider = capsule;
            }
        }
        collider->center = {0.2f * unit(random), 0, 0.2f * unit(random)};
        const glm::vec3 origin =
            glm::vec3(unit(random), unit(random), unit(random)) * 6.0f + glm::vec3(0, 0, -8);
        const glm::vec3 target = glm::vec3(unit(random), unit(random), unit(random)) * 1.5f;
        const glm::vec3 direction = glm::normalize(target - origin);
        // From 0.1 to 0.9, since unit(random) + 1 lies between 0 and 2.
        const float radius = 0.1f + 0.4f * (unit(random) + 1);
        // The gap between the moving sphere and the collider after travelling this far: positive
        // when clear, zero when touching, negative when overlapping.
        const auto clearance = [&](float along) {
            const glm::vec3 centre = origin + direction * along;
            return glm::length(collider->ClosestPoint(centre) - centre) - radius;
        };
        // A sphere that already touches at the start has no approach to measure, so the trial is
        // dropped and its object destroyed.
        if (clearance(0) <= 0) {
            Destroy(object);
            continue;
        }
        RaycastHit hit;
        if (collider->SweepSphere(origin, direction, radius, 20.0f, hit)) {
            ++hits;
            // Touching at the reported distance and clear 0.01 earlier: together they show that
            // the distance is neither too long nor too short.
            EXPECT_NEAR(clearance(hit.distance), 0.0f, 2e-3f) << trial;
            EXPECT_GT(clearance(hit.distance - 0.01f), 0.0f) << trial;
            EXPECT_NEAR(glm::length(hit.point - collider->ClosestPoint(hit.point)), 0.0f, 2e-3f) << trial;
        } else {
            // Samples the whole length of the reported miss every 0.02. The small negative bound
            // leaves room for rounding on a grazing pass.
            for (float along = 0; along < 20.0f; along += 0.02f) {
                ASSERT_GT(clearance(along), -1e-3f) << trial << " missed a touch at " << along;
            }
        }
        Destroy(object);
    }
    // Guards against an empty success: if nearly all trials missed or were skipped, the checks on
    // hits would hardly have run.
    EXPECT_GT(hits, 40);
}

}  // namespace
}  // namespace rs::test
