/*
 * Follows UnitSpawner from generating waves to being reported as cleared. Each test authors a
 * spawner over inactive enemy templates, advances simulated time, and kills what Standing()
 * returns. Counts, credits and the shared UnitSpawnerTracker show how far the spawner has come.
 * Spawning and clearing are separate stages: a spawner that has finished spawning stays registered
 * until its units are dead, so the tests check before and after the kills.
 */
#include <set>

#include <gtest/gtest.h>

#include "LevelKitFixture.h"
#include "RecordingObjective.h"

namespace levelkit_test {
namespace {

using Corvex::UnitSpawner;
using Corvex::Wave;

// Adds up the group counts, because the generator may divide the same number of units among
// several groups.
int TotalUnits(const Wave& wave) {
    int total = 0;
    for (const Corvex::SubWave& group : wave.subWaveList) {
        total += group.count;
    }
    return total;
}

TEST_F(LevelKitTest, GeneratedWavesGrowByTheDefaults) {
    Corvex::UnitAI* grunt = EnemyTemplate("Grunt");
    UnitSpawner* spawner = PlaceSpawner([&](UnitSpawner& s) {
        s.endlessWave = true;
        s.spawnUponStart = false;
        s.spawnUnitList = {grunt};
    });
    struct Case {
        int wave, units, reward;
    };
    // Units follow 8 + 4 x wave and the reward 10 x (wave + 1), so wave 2 has 8 + 8 = 16 units and
    // pays 30.
    for (const Case c : {Case{0, 8, 10}, Case{1, 12, 20}, Case{2, 16, 30}}) {
        const Wave wave = spawner->GenerateWave(c.wave);
        EXPECT_EQ(wave.subWaveList.size(), 1u) << c.wave;
        EXPECT_EQ(TotalUnits(wave), c.units) << c.wave;
        EXPECT_EQ(wave.creditGain, c.reward);
        EXPECT_EQ(wave.scoreGain, c.reward);
        EXPECT_EQ(wave.subWaveList[0].unitPrefab.get(), grunt);
        EXPECT_FLOAT_EQ(wave.subWaveList[0].startDelay, 0.5f);
    }
    std::set<size_t> groupCounts;
    // The number of groups is random, so it is collected over many draws; the total for wave 3
    // must be 8 + 12 = 20 each time.
    for (int draw = 0; draw < 40; ++draw) {
        const Wave wave = spawner->GenerateWave(3);
        EXPECT_EQ(TotalUnits(wave), 20);
        groupCounts.insert(wave.subWaveList.size());
    }
    EXPECT_EQ(groupCounts, (std::set<size_t>{1})) << "one template allows one group only";

    spawner->spawnUnitList.push_back(EnemyTemplate("Runner"));
    groupCounts.clear();
    for (int draw = 0; draw < 60; ++draw) {
        // Runs through waves 3 to 7, where a second group can occur once there are two templates.
        const Wave wave = spawner->GenerateWave(3 + draw % 5);
        groupCounts.insert(wave.subWaveList.size());
        if (wave.subWaveList.size() == 2) {
            EXPECT_NE(wave.subWaveList[0].unitPrefab.get(), wave.subWaveList[1].unitPrefab.get());
        }
        for (const Corvex::SubWave& group : wave.subWaveList) {
            EXPECT_GE(group.interval, 1.0f);
            EXPECT_LE(group.interval, 2.0f);
            // Splitting a wave must not leave a group without units.
            EXPECT_GE(group.count, 1);
        }
    }
    EXPECT_EQ(groupCounts, (std::set<size_t>{1, 2})) << "two templates: never more than two groups";
}

TEST_F(LevelKitTest, EndlessWavesPayAsTheirLastUnitDies) {
    Corvex::UnitAI* grunt = EnemyTemplate("Grunt");
    UnitSpawner* spawner = PlaceSpawner([&](UnitSpawner& s) {
        s.endlessWave = true;
        s.spawnUnitList = {grunt};
    });
    Frames(1);
    EXPECT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 1);
    for (const int reward : {10, 20}) {
        const int credits = Corvex::GameControl::GetCredits();
        // Long enough for the whole wave to come out, which the spawned flag confirms before the
        // units are counted.
        Seconds(40);
        ASSERT_TRUE(spawner->waveE.spawned);
        std::vector<Corvex::UnitAI*> standing = Standing();
        ASSERT_EQ(static_cast<int>(standing.size()), TotalUnits(spawner->waveE));
        // Writing i + 1 < size() instead of subtracting avoids an unsigned wrap on an empty list.
        // The last unit is left alive, since its death triggers the payment.
        for (size_t i = 0; i + 1 < standing.size(); ++i) {
            Kill(standing[i]);
        }
        EXPECT_EQ(Corvex::GameControl::GetCredits(), credits) << "not before the last death";
        Kill(standing.back());
        EXPECT_EQ(Corvex::GameControl::GetCredits(), credits + reward);
    }
    // Score is paid like credits: 10 + 20 over the two waves.
    EXPECT_EQ(Corvex::GameControl::GetScore(), 30);
    EXPECT_EQ(spawner->activeCount, 0);
}

TEST_F(LevelKitTest, MultiplyOverrideGrowsPerListedWave) {
    Corvex::UnitAI* grunt = EnemyTemplate("Grunt", 10);
    UnitSpawner* spawner = PlaceSpawner([&](UnitSpawner& s) {
        s.overrideHitPoint = true;
        s.waveList.resize(3);
        for (Wave& wave : s.waveList) {
            // A fresh Wave already holds one group, so index 0 exists right after the resize.
            wave.subWaveList[0].count = 1;
            wave.subWaveList[0].unitPrefab = grunt;
        }
    });
    // The template has 10 hit points, so the waves use factors of 25, 30 and 35. If a reused unit
    // kept its raised value as the base, the second wave would give 30 x 250 = 7500 instead of
    // 300.
    for (const float expected : {250.0f, 300.0f, 350.0f}) {
        Seconds(4);
        std::vector<Corvex::UnitAI*> standing = Standing();
        ASSERT_EQ(standing.size(), 1u);
        EXPECT_FLOAT_EQ(standing[0]->hitPointFull, expected) << "a reused unit starts from its template";
        EXPECT_FLOAT_EQ(standing[0]->hitPoint, expected);
        Kill(standing[0]);
    }
    EXPECT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 0) << "the last listed wave clears the spawner";
    EXPECT_TRUE(spawner->IsSpawnCompleted());
}

TEST_F(LevelKitTest, FreeFormCountWaitsAtTheActiveLimitAndStopsAtTheCount) {
    auto* objective = rs::GameObject::Create("Objective")->AddComponent<RecordingObjective>();
    battle->objective = objective;
    Corvex::UnitAI* grunt = EnemyTemplate("Grunt");
    UnitSpawner* spawner = PlaceSpawner([&](UnitSpawner& s) {
        s.spawnMode = UnitSpawner::_SpawnMode::FreeForm;
        s.limitType = UnitSpawner::_SpawnLimitType::Count;
        s.spawnUnitList = {grunt};
    });
    Seconds(1.1f);
    EXPECT_EQ(spawner->spawnCount, 1) << "the first unit after the start delay";
    Seconds(1.5f);
    EXPECT_EQ(spawner->spawnCount, 2) << "then one every 1.5 s";
    // Without a limit on living units, spawning every 1.5 s would have passed 20 by now; it is
    // held at 10 until some die.
    Seconds(30);
    EXPECT_EQ(spawner->spawnCount, 10);
    EXPECT_EQ(spawner->activeCount, 10);
    EXPECT_FALSE(spawner->IsSpawnCompleted());
    // The first round frees all ten places and the next 20 s fill them up to the 20th unit. The
    // further rounds clear those and leave time for a 21st, which must not come.
    for (int round = 0; round < 4; ++round) {
        for (Corvex::UnitAI* unit : Standing()) {
            Kill(unit);
        }
        Seconds(20);
    }
    EXPECT_EQ(spawner->spawnCount, 20) << "stops after the 20th";
    EXPECT_TRUE(spawner->IsSpawnCompleted());
    Frames(2);
    EXPECT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 0);
    // One entry means that the battle state was told once, although the kills went on over several
    // rounds.
    EXPECT_EQ(objective->spawnersCleared, std::vector<rs::Component*>{spawner});
}

TEST_F(LevelKitTest, FreeFormTimedStopsAtTheFirstPassAfterTheTime) {
    Corvex::UnitAI* grunt = EnemyTemplate("Grunt");
    UnitSpawner* spawner = PlaceSpawner([&](UnitSpawner& s) {
        s.spawnMode = UnitSpawner::_SpawnMode::FreeForm;
        // Raised far above the 14 units expected, so that time alone ends the spawning.
        s.activeLimit = 100;
        s.spawnUnitList = {grunt};
    });
    Seconds(20.9f);
    // From 1 s to 20.5 s there are 13 intervals of 1.5 s, which makes 14 units. The next pass
    // would be at 22 s, and that one finds the time over.
    EXPECT_EQ(spawner->spawnCount, 14) << "at 1 s and every 1.5 s to 20.5 s";
    EXPECT_FALSE(spawner->IsSpawnCompleted());
    Seconds(10);
    EXPECT_TRUE(spawner->freeformTimeOut);
    EXPECT_EQ(spawner->spawnCount, 14);
    EXPECT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 1) << "waits for its units";
    for (Corvex::UnitAI* unit : Standing()) {
        Kill(unit);
    }
    Frames(2);
    EXPECT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 0);
}

TEST_F(LevelKitTest, SplitUnitsJoinTheirSpawnerAndWave) {
    Corvex::UnitAI* shard = EnemyTemplate("Shard", 1);
    Corvex::UnitAI* splitter = EnemyTemplate("Splitter", 1);
    splitter->spawnUponDestroy = shard;
    splitter->spawnUponDestroyCount = 2;
    UnitSpawner* listed = PlaceSpawner([&](UnitSpawner& s) {
        s.waveList.resize(1);
        s.waveList[0].creditGain = 7;
        s.waveList[0].subWaveList[0].count = 1;
        s.waveList[0].subWaveList[0].unitPrefab = splitter;
    });
    Seconds(2);
    std::vector<Corvex::UnitAI*> standing = Standing();
    ASSERT_EQ(standing.size(), 1u);
    // An attack of 5 destroys the splitter with its 1 hit point and releases two shards.
    standing[0]->ApplyAttack(Attack(5));
    Frames(2);
    // The splitter is gone and two shards were added, so both the wave and the spawner count 2.
    EXPECT_EQ(listed->waveList[0].activeUnitCount, 2);
    EXPECT_EQ(listed->activeCount, 2);
    standing = Standing();
    ASSERT_EQ(standing.size(), 2u);
    Kill(standing[0]);
    EXPECT_FALSE(listed->waveList[0].cleared) << "the split unit keeps the wave open";
    Kill(standing[1]);
    EXPECT_TRUE(listed->waveList[0].cleared);
    // The wave's 7 credits are paid once, after the second shard, and not when the splitter died.
    EXPECT_EQ(Corvex::GameControl::GetCredits(), 7);
}

TEST_F(LevelKitTest, SplitUnitsPastTheCountStopTheSpawner) {
    Corvex::UnitAI* shard = EnemyTemplate("Shard", 1);
    Corvex::UnitAI* splitter = EnemyTemplate("Splitter", 1);
    splitter->spawnUponDestroy = shard;
    splitter->spawnUponDestroyCount = 2;
    UnitSpawner* spawner = PlaceSpawner([&](UnitSpawner& s) {
        s.spawnMode = UnitSpawner::_SpawnMode::FreeForm;
        s.limitType = UnitSpawner::_SpawnLimitType::Count;
        s.limitSpawnCount = 2;
        // The first unit comes by 1.5 s and the next is 5 s later, which leaves time to split the
        // first one in between.
        s.spawnCD = 5;
        s.spawnUnitList = {splitter};
    });
    Seconds(1.5f);
    ASSERT_EQ(spawner->spawnCount, 1);
    Standing()[0]->ApplyAttack(Attack(5));
    Seconds(10);
    // The count jumps from 1 to 3 without being 2, so the spawner must also stop when the limit is
    // passed, not only when it is met.
    EXPECT_EQ(spawner->spawnCount, 3) << "the two split units pass the count of 2";
    EXPECT_TRUE(spawner->IsSpawnCompleted());
    for (Corvex::UnitAI* unit : Standing()) {
        Kill(unit);
    }
    Frames(2);
    EXPECT_EQ(spawner->spawnCount, 3) << "no unit after the count was passed";
    EXPECT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 0);
}

TEST_F(LevelKitTest, ADisabledSpawnerIsReportedClearedOnce) {
    auto* objective = rs::GameObject::Create("Objective")->AddComponent<RecordingObjective>();
    battle->objective = objective;
    Corvex::UnitAI* grunt = EnemyTemplate("Grunt");
    UnitSpawner* waiting = PlaceSpawner([&](UnitSpawner& s) {
        s.spawnUponStart = false;
        s.endlessWave = true;
        s.spawnUnitList = {grunt};
    });
    Frames(1);
    ASSERT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 1);
    // This spawner has not started any wave, yet disabling it is enough to take it off the
    // registry.
    waiting->gameObject()->SetActive(false);
    EXPECT_EQ(Corvex::UnitSpawnerTracker::GetSpawnerCount(), 0);
    waiting->gameObject()->SetActive(true);
    // The second disabling must not add another report, so the list below still has a single
    // entry.
    waiting->gameObject()->SetActive(false);
    EXPECT_EQ(objective->spawnersCleared, std::vector<rs::Component*>{waiting});
    waiting->StartSpawn();
    EXPECT_FALSE(waiting->spawnStarted) << "an inactive spawner does not start";
}

}  // namespace
}  // namespace levelkit_test
