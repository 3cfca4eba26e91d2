/*
 * Checks the arithmetic behind a wave without a world: where a member of a group stands for a
 * given spawn pattern, and after how many seconds it comes in. Positions are compared with
 * hand-derived coordinates, while the random patterns are drawn many times from a seeded source
 * and held to bounds. The last test runs both parts together through PlanBatch, which turns a row
 * into a flat list of spawn requests.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/runtime/Random.h"
#include "run/waves/WaveBatchPlan.h"

namespace {

constexpr float kNear = 1e-4f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kNear);
    EXPECT_NEAR(actual.y, expected.y, kNear);
    EXPECT_NEAR(actual.z, expected.z, kNear);
}

class SpawnPositionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The source is installed globally but belongs to the fixture, so TearDown must take it
        // out before the member is destroyed. The fixed seed makes the draws repeat from run to
        // run.
        rs::Random::Install(&random);
        random.Seed(21);
    }
    void TearDown() override { rs::Random::Install(nullptr); }

    rs::MersenneSource random;
    SpawnPosControl positions;
};

TEST_F(SpawnPositionTest, AGroupOfOneComesInStraightAheadWhateverItsPattern) {
    for (int type = 0; type <= static_cast<int>(ESpawnType::Xpos); ++type) {
        // A count of 1 overrides the pattern, the random ones included.
        ExpectNear(positions.GetSpawnPosByType(0, 1, static_cast<ESpawnType>(type)), glm::vec3(0, 0, 14));
    }
}

TEST_F(SpawnPositionTest, CirclesStandAroundTheTankAheadOrBehind) {
    ExpectNear(positions.GetSpawnPosByType(0, 4, ESpawnType::CircleCenter), glm::vec3(0, 0, 10));
    ExpectNear(positions.GetSpawnPosByType(1, 4, ESpawnType::CircleCenter), glm::vec3(10, 0, 0));
    // The radius is about 2.35. Member 2 of 4 is opposite member 0, so it stands at z 14 - 2.35 =
    // 11.65, on the near side of a circle centred 14 ahead.
    const float r = 4 / 1.7f;
    ExpectNear(positions.GetSpawnPosByType(2, 4, ESpawnType::CircleTop), glm::vec3(0, 0, 14 - r));
    ExpectNear(positions.GetSpawnPosByType(0, 4, ESpawnType::CircleBot), glm::vec3(0, 0, r - 13));
}

TEST_F(SpawnPositionTest, GridsAreCentredAndShiftedToTheirSide) {
    // Four members: two columns, size 4 / 1.3, step size / sqrt(3).
    const float size = 4 / 1.3f;
    const float step = size / std::sqrt(3.0f);
    // Member 3 is in the second column of the second row: 1.78 - 1.54 gives about 0.24 on both
    // axes, before the shift to a side.
    const glm::vec3 last(step - size / 2, 0, step - size / 2);
    ExpectNear(positions.GetSpawnPosByType(0, 4, ESpawnType::SquareTop),
               glm::vec3(-size / 2, 0, 14 - size / 2));
    ExpectNear(positions.GetSpawnPosByType(3, 4, ESpawnType::SquareTop), last + glm::vec3(0, 0, 14));
    ExpectNear(positions.GetSpawnPosByType(3, 4, ESpawnType::SquareBot), last + glm::vec3(0, 0, -13));
    ExpectNear(positions.GetSpawnPosByType(3, 4, ESpawnType::SquareLeft), last + glm::vec3(-13, 0, 0));
    ExpectNear(positions.GetSpawnPosByType(3, 4, ESpawnType::SquareRight), last + glm::vec3(13, 0, 0));
    // Five members need three columns: member 3 starts the second row.
    const glm::vec2 second = SpawnPosControl::GridPoint(3, 5);
    // Half of 5 / 1.3 is about 1.92, the distance of the first column left of the centre. Both
    // group sizes fit a step of size / sqrt(count - 1), which is size / 2 for five.
    EXPECT_NEAR(second.x, -5 / 1.3f / 2, kNear);
    EXPECT_NEAR(second.y, 0, kNear);  // step size / 2 up from -size / 2
}

TEST_F(SpawnPositionTest, CornersAndRandomPatternsStayInTheirBounds) {
    for (int draw = 0; draw < 500; ++draw) {
        // Subtracting the member's grid offset leaves the corner itself, at 13 on both axes with
        // either sign. GridPoint is flat, so its y goes into the world's z.
        const glm::vec3 corner = positions.GetSpawnPosByType(draw % 6, 6, ESpawnType::Xpos) -
                                 glm::vec3(SpawnPosControl::GridPoint(draw % 6, 6).x, 0,
                                           SpawnPosControl::GridPoint(draw % 6, 6).y);
        EXPECT_NEAR(std::abs(corner.x), 13, kNear);
        EXPECT_NEAR(std::abs(corner.z), 13, kNear);
        const glm::vec3 ring = positions.GetSpawnPosByType(0, 6, ESpawnType::RandomCircle);
        const float distance = std::hypot(ring.x, ring.z);
        // The bounds are a circle of radius 15 with up to 3 of shift on each axis, at worst 3 *
        // sqrt(2) along the diagonal: from about 10.76 to 19.24.
        EXPECT_GE(distance, 15 - 3 * std::sqrt(2.0f) - kNear);
        EXPECT_LE(distance, 15 + 3 * std::sqrt(2.0f) + kNear);
        const glm::vec3 anywhere = positions.GetSpawnPosByType(0, 6, ESpawnType::FullRandom);
        EXPECT_LE(std::abs(anywhere.x), 17);
        EXPECT_LE(std::abs(anywhere.z), 17);
        EXPECT_EQ(ring.y + anywhere.y + corner.y, 0);
    }
}

TEST(WaveBatchPlanTest, BatchesSpreadWiderOnCrowdedRows) {
    ListWave row;
    row.SpawnTime = 5;
    row.TotalWaveEnemy = 249;
    EXPECT_FLOAT_EQ(WaveBatchPlan::BatchDelay(0, row), 0.6f);
    EXPECT_FLOAT_EQ(WaveBatchPlan::BatchDelay(2, row), 10);
    row.TotalWaveEnemy = 250;
    EXPECT_FLOAT_EQ(WaveBatchPlan::BatchDelay(0, row), 0.6f);
    // The crowded timing starts at exactly 250 enemies: batch 2 moves from 10 to 14 seconds, while
    // batch 0 keeps its 0.6.
    EXPECT_FLOAT_EQ(WaveBatchPlan::BatchDelay(2, row), 14);
}

// The arguments are the batch's delay, batch, row, sub-wave, member and group size. Members of a
// sub-wave follow each other by 0.05 seconds: member 3 of sub-wave 2 comes at 0.6 + 2 * 3 + 3 *
// 0.05 = 6.75 in row 0. A group of one keeps the full delay even in the first batches.
TEST(WaveBatchPlanTest, MembersFireThreeSecondsApartEarlyAndOneSecondApartInTheFirstBatchesLater) {
    // Rows 0 and 1, and later batches anywhere: full delay, sub-waves 3 s apart.
    EXPECT_FLOAT_EQ(WaveBatchPlan::MemberDelay(0.6f, 0, 0, 2, 3, 5), 0.6f + 6 + 0.15f);
    EXPECT_FLOAT_EQ(WaveBatchPlan::MemberDelay(5, 1, 1, 1, 0, 5), 5 + 3);
    // Row 7 is past the early rows, but batch 2 is past the first two batches, so the delay is not
    // halved.
    EXPECT_FLOAT_EQ(WaveBatchPlan::MemberDelay(10, 2, 7, 1, 2, 5), 10 + 3 + 0.1f);
    // Batches 0 and 1 from row 2 on: half the delay, sub-waves 1 s apart.
    EXPECT_FLOAT_EQ(WaveBatchPlan::MemberDelay(5, 1, 3, 2, 3, 5), 2.5f + 2 + 0.15f);
    EXPECT_FLOAT_EQ(WaveBatchPlan::MemberDelay(0.6f, 0, 2, 0, 0, 5), 0.3f);
    // A group of one: one second after the batch's delay.
    EXPECT_FLOAT_EQ(WaveBatchPlan::MemberDelay(1, 0, 5, 0, 0, 1), 2);
}

TEST(WaveBatchPlanTest, ABatchBringsEverySubWaveOnceWithItsStrength) {
    ListWave row;
    row.SubWaveCount = 2;
    SubWaveItem crowd;
    crowd.SpawnNumber = 3;
    crowd.EnemyHP = 120;
    crowd.EnemyAtk = 9;
    crowd.SpawnType = ESpawnType::CircleCenter;
    SubWaveItem boss;
    boss.SpawnNumber = 1;
    boss.EnemyHP = 2500;
    boss.EnemyAtk = 30;
    boss.SpawnType = ESpawnType::SquareBot;
    row._SubWaveItems = {crowd, boss};
    const SpawnPosControl positions;
    // Requests follow the order of the sub-waves: indices 0 to 2 are the crowd and index 3 is the
    // boss.
    const auto requests = WaveBatchPlan::PlanBatch(row, 1, 0, 5, positions);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].Hp, 120);
    EXPECT_EQ(requests[2].Damage, 9);
    EXPECT_EQ(requests[1].ESpawnType, ESpawnType::CircleCenter);
    EXPECT_EQ(requests[3].Hp, 2500);
    // The boss asks for SquareBot, yet as a group of one it comes in straight ahead, one second
    // after the delay of 1 given to the batch.
    ExpectNear(requests[3]._Pos, glm::vec3(0, 0, 14));
    EXPECT_FLOAT_EQ(requests[3].DelaySpawn, 2);
}

}  // namespace
