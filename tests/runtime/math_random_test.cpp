/*
 * Checks the rounding, rotation and hull rules of Math and the ranges and replay of Random. Random
 * draws from one shared source: a test either seeds it or installs its own, and takes that out
 * again with Install(nullptr) before the local object goes out of scope. Fixed seeds keep the
 * statistical checks repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "support/DevLogLines.h"

namespace rs::test {
namespace {

TEST(MathTest, RoundingTakesHalvesToEvenAndTruncationGoesTowardZero) {
    struct Case {
        float value;
        int rounded;
        int truncated;
    };
    // 2.5 is the telling case: rounding halves up would give 3, while halves to even gives 2. The
    // negative cases tell truncation from rounding down, as -2.9 becomes -2 and not -3.
    for (const Case& c :
         {Case{2.5f, 2, 2}, Case{3.5f, 4, 3}, Case{-2.5f, -2, -2}, Case{-3.5f, -4, -3}, Case{0.5f, 0, 0},
          Case{1.5f, 2, 1}, Case{2.4f, 2, 2}, Case{2.6f, 3, 2}, Case{-2.9f, -3, -2}, Case{-0.5f, 0, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Math::RoundToInt(c.value), c.rounded);
        EXPECT_EQ(Math::TruncToInt(c.value), c.truncated);
    }
}

TEST(MathTest, VectorAndRotationRules) {
    // A zero vector has no direction, and dividing by its length would give NaN. The rule here is
    // to return zero, and likewise an angle of 0 below.
    EXPECT_EQ(Math::Normalize(glm::vec3(0.0f)), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Math::Angle(glm::vec3(0.0f), glm::vec3(1, 0, 0)), 0.0f);
    EXPECT_NEAR(Math::Angle(glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)), 90.0f, 1e-4f);

    const glm::quat a = Math::Euler(0, 0, 0);
    const glm::quat b = Math::Euler(0, 90, 0);
    EXPECT_NEAR(Math::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Math::Angle(a, -a), 0.0f, 1e-3f) << "q and -q are the same rotation";
    // Without the clamp a factor of 2 would carry on to a yaw of 180 degrees, which is 90 away
    // from b.
    EXPECT_NEAR(Math::Angle(Math::Slerp(a, b, 2.0f), b), 0.0f, 1e-3f) << "factor clamped to 1";
    EXPECT_NEAR(Math::Angle(Math::Slerp(a, b, -1.0f), a), 0.0f, 1e-3f) << "factor clamped to 0";

    // Positive yaw turns forward (+Z) toward right (+X).
    const glm::vec3 turned = b * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);

    // Equal parts of +X and +Z lie halfway between right and forward, which is a yaw of 45
    // degrees.
    const glm::quat look = Math::LookRotation(glm::vec3(1, 0, 1));
    EXPECT_NEAR(Math::ToEuler(look).y, 45.0f, 1e-3f);
    const glm::vec3 lookForward = look * glm::vec3(0, 0, 1);
    EXPECT_NEAR(lookForward.x, lookForward.z, 1e-5f);
    // With no direction to look along, the result is the identity rotation (w comes first).
    EXPECT_EQ(Math::LookRotation(glm::vec3(0.0f)), glm::quat(1, 0, 0, 0));
}

TEST(MathTest, EulerRoundTrips) {
    for (const glm::vec3 euler : {glm::vec3(10, 20, 30), glm::vec3(350, 90.5f, 0), glm::vec3(0, 270, 45)}) {
        const glm::quat q = Math::Euler(euler);
        // Compares rotations, not angles, because different Euler triples can describe the same
        // rotation and ToEuler need not return the one put in.
        EXPECT_NEAR(Math::Angle(Math::Euler(Math::ToEuler(q)), q), 0.0f, 1e-2f);
    }
}

TEST(MathTest, ConvexHullDropsInnerAndRepeatedPointsAndRunsCounterClockwise) {
    // Of the seven points, (1,1) lies inside, (2,0) appears twice and (1,0) lies on the bottom
    // edge, which leaves the four corners of a 2 by 2 square.
    const std::vector<glm::vec2> hull =
        Math::ConvexHull({{0, 0}, {2, 2}, {1, 1}, {2, 0}, {0, 2}, {2, 0}, {1, 0}});
    ASSERT_EQ(hull.size(), 4u) << "inner, repeated and collinear points are dropped";
    // Adding the cross products of neighbouring corners gives twice the signed area: 2 * 4 = 8
    // here, and -8 if the hull ran clockwise.
    float doubledArea = 0;
    for (size_t i = 0; i < hull.size(); ++i) {
        const glm::vec2& a = hull[i];
        // The modulo closes the loop from the last corner to the first.
        const glm::vec2& b = hull[(i + 1) % hull.size()];
        doubledArea += a.x * b.y - b.x * a.y;
    }
    EXPECT_FLOAT_EQ(doubledArea, 8.0f) << "positive area: counter-clockwise";
    EXPECT_EQ(Math::ConvexHull({{0, 0}, {1, 1}}).size(), 2u);
}

TEST(RandomTest, WholeNumberDrawsExcludeTheUpperBound) {
    Random::Seed(7);
    std::set<int> seen;
    // With 1000 possible values, 20000 draws miss a given one with a chance of about e^-20, so
    // both 0 and 999 should turn up. The fixed seed makes every run the same.
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(0, 1000);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 999);
        seen.insert(v);
    }
    EXPECT_EQ(*seen.rbegin(), 999);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(Random::Range(5, 5), 5) << "equal bounds give the lower one";
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(0, 2);
        ASSERT_TRUE(v == 0 || v == 1);
    }
}

// A source that yields the extremes, so both ends of the real draw can be seen.
class ExtremeSource final : public RandomSource {
public:
    // The flag flips before it is tested, so the first call gives 0, the second the largest value,
    // and so on in turn.
    uint32_t NextU32() override { return (flip_ = !flip_) ? 0u : 0xFFFFFFFFu; }
    void Seed(uint64_t) override {}

private:
    bool flip_ = false;
};

TEST(RandomTest, RealDrawsIncludeBothEnds) {
    ExtremeSource extreme;
    Random::Install(&extreme);
    // The expectations go in pairs, low then high, and count on each draw using one raw number. A
    // draw that used two would put the pairs out of step.
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Random::Range(2.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.0f);
    EXPECT_FLOAT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(0, 1000), 0);
    // The same largest raw value that gives exactly 3.0 in the real draw must stop at 999 here, as
    // whole-number ranges leave out the upper bound.
    EXPECT_EQ(Random::Range(0, 1000), 999);
    Random::Install(nullptr);
}

TEST(RandomTest, SameSeedPlaysTheSame) {
    Random::Seed(42);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) {
        // Each round takes a real and a whole-number draw, so the replay covers both kinds.
        first.push_back(Random::Range(-10.0f, 10.0f) + static_cast<float>(Random::Range(0, 100)));
    }
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(first[static_cast<size_t>(i)],
                  Random::Range(-10.0f, 10.0f) + static_cast<float>(Random::Range(0, 100)));
    }
    for (int i = 0; i < 200; ++i) {
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.0f);
        // The small margin allows for float rounding when the length is computed.
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
    }
}

// Reads raw numbers from the current source, so sequences are compared without the scaling that
// Range does.
std::vector<uint32_t> Draws(int count) {
    std::vector<uint32_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(Random::source().NextU32());
    }
    return draws;
}

TEST(RandomTest, SeedsThatDifferOnlyAbove32BitsDrawDifferentNumbers) {
    // Cut down to 32 bits, the two seeds of each pair would be equal: 4294967297 is 2^32 + 1 and
    // would become 1. In the last pair the wide seed comes first.
    const std::vector<std::pair<uint64_t, uint64_t>> pairs = {
        {1u, 4294967297u}, {0u, 1ull << 32}, {7u, 7u | 1ull << 63}, {~0ull, 0xFFFFFFFFu}};
    for (const auto& [low, wide] : pairs) {
        SCOPED_TRACE(std::to_string(low) + " and " + std::to_string(wide));
        Random::Seed(low);
        const std::vector<uint32_t> first = Draws(8);
        Random::Seed(wide);
        EXPECT_NE(first, Draws(8));
        Random::Seed(low);
        EXPECT_EQ(first, Draws(8)) << "each still replays";
    }
}

TEST(RandomTest, LaunchesWithoutASeedDrawDifferentNumbersAndLogTheirSeeds) {
    // Has to exist before the first SeedForLaunch, whose line is expected in it.
    const DevLogLines log;
    // Without a given seed one is taken from the clock, put to use and returned, so the draws that
    // follow belong to the returned value.
    const uint64_t firstSeed = Random::SeedForLaunch(std::nullopt);
    const std::vector<uint32_t> firstDraws = Draws(8);
    const uint64_t secondSeed = Random::SeedForLaunch(std::nullopt);
    const std::vector<uint32_t> secondDraws = Draws(8);
    EXPECT_NE(firstSeed, secondSeed);
    EXPECT_NE(firstDraws, secondDraws);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"random seed " + std::to_string(firstSeed) + " (from the clock)",
                                        "random seed " + std::to_string(secondSeed) + " (from the clock)"}));
    // The logged seed, given back, replays that launch.
    EXPECT_EQ(Random::SeedForLaunch(firstSeed), firstSeed);
    EXPECT_EQ(Draws(8), firstDraws);
    EXPECT_EQ(log.lines().back(), "random seed " + std::to_string(firstSeed) + " (--seed)");
}

// Counts the raw draws taken from it.
class CountingSource final : public RandomSource {
public:
    // The product is unsigned and wraps at 2^32, so successive numbers are spread over the whole
    // range: the first is 0x9E3779B9 and the second 0x3C6EF372.
    uint32_t NextU32() override { return static_cast<uint32_t>(++draws * 0x9E3779B9u); }
    void Seed(uint64_t) override {}
    int draws = 0;
};

TEST(RandomTest, ElementOfAnEmptyListIsNoneAndTakesNoDraw) {
    CountingSource counting;
    Random::Install(&counting);
    EXPECT_EQ(Random::Element(std::vector<int>{}), nullptr);
    // An empty list must not use up a number, or it would shift all later draws of a seeded run.
    EXPECT_EQ(counting.draws, 0);
    const std::vector<int> one = {5};
    // The result points into the list itself and is not a copy, so it is valid only as long as the
    // list is.
    EXPECT_EQ(Random::Element(one), &one[0]);
    const std::vector<int> three = {10, 20, 30};
    std::set<const int*> seen;
    for (int i = 0; i < 200; ++i) {
        const int* item = Random::Element(three);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item >= three.data() && item < three.data() + three.size());
        seen.insert(item);
    }
    EXPECT_EQ(seen.size(), 3u) << "every item can be drawn";
    Random::Install(nullptr);
}

}  // namespace
}  // namespace rs::test
