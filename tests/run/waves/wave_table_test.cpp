/*
 * Runs the wave generator with fixed seeds and holds its twenty chapters to rules on row count,
 * boss rows, group sizes and totals. The fixture loads one generator, and Generate refills its
 * AllLevelConfig, so a test that compares two results must save the first as a copy or as text.
 * Other tests compare generated text with the stored JSON, run the table check on stored and on
 * deliberately broken data, and load the tables through a component.
 */
#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "core/services/DataCheckReport.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"
#include "run/RunFixture.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/WaveTableCheck.h"
#include "run/waves/WaveTableWriter.h"
#include "run/waves/WaveTables.h"

namespace run_test {
namespace {

constexpr const char* kGeneratorPath = "Prefab_Corvex/Waves/LevelGenerate";

class WaveTableTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        generator = rs::Assets::Load<LevelGenerate>(kGeneratorPath);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // generator without a null test of their own.
        ASSERT_NE(generator, nullptr);
    }
    // The same seed has to give the same tables, which is why the random source is built here on
    // each call and not kept between calls. The function returns void because ASSERT_EQ needs
    // that.
    void Generate(uint64_t seed) {
        rs::MersenneSource source(seed);
        generator->LevelGenerateFc(source);
        ASSERT_EQ(generator->AllLevelConfig.size(), 20u);
    }
    // Compares by address: a unit counts as present only if the list refers to that very prefab,
    // not to one with equal values.
    static bool Holds(const std::vector<rs::Ref<Corvex::UnitAI>>& list, const Corvex::UnitAI* unit) {
        return std::any_of(list.begin(), list.end(),
                           [unit](const auto& entry) { return entry.get() == unit; });
    }

    LevelGenerate* generator = nullptr;
};

class GeneratedTablesTest : public WaveTableTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(GeneratedTablesTest, KeepTheRulesOfEveryChapter) {
    Generate(GetParam());
    const auto& chapters = generator->AllLevelConfig;
    EXPECT_EQ(chapters[0].HPMul, 1.0f);
    EXPECT_EQ(chapters[0].ATKMul, 1.0f);
    // Batches by row index, the same for each chapter. The number serves twice below: as the row's
    // SpawnTime and as the factor that turns one batch into TotalWaveEnemy.
    const int batches[18] = {4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10};
    for (size_t c = 0; c < chapters.size(); ++c) {
        SCOPED_TRACE("chapter " + std::to_string(c + 1));
        const ListChapter& chapter = chapters[c];
        EXPECT_EQ(chapter.StageLevel, static_cast<int>(c) + 1);
        // The first chapter has no predecessor and is pinned to 1.0 above; from there both
        // multipliers must rise strictly, so two equal neighbours fail.
        if (c > 0) {
            EXPECT_GT(chapter.HPMul, chapters[c - 1].HPMul);
            EXPECT_GT(chapter.ATKMul, chapters[c - 1].ATKMul);
        }
        // Collecting the prefabs in a set makes a repeated boss count once, so a size of three
        // means three different bosses.
        std::set<const Corvex::UnitAI*> bosses;
        for (const ListBossInfo& boss : chapter.listBoss) {
            bosses.insert(boss.BossPrefab.get());
            EXPECT_GE(boss.EnemyHP, 1800);
            EXPECT_LE(boss.EnemyHP, 2199);
        }
        EXPECT_EQ(bosses.size(), 3u);
        // Fatal, because the loop below indexes rows 0 to 17 without another bounds check.
        ASSERT_EQ(chapter.ListWave.size(), 18u);
        for (int w = 0; w < 18; ++w) {
            SCOPED_TRACE("row " + std::to_string(w));
            const ListWave& row = chapter.ListWave[static_cast<size_t>(w)];
            EXPECT_EQ(row.SpawnTime, static_cast<float>(batches[w]));
            // The last row of each block of six is a boss row with a single group. Dividing by 6
            // picks the boss: 5 / 6 = 0, 11 / 6 = 1, 17 / 6 = 2.
            if (w == 5 || w == 11 || w == 17) {
                ASSERT_EQ(row._SubWaveItems.size(), 1u);
                EXPECT_TRUE(row.IsBossWave);
                EXPECT_TRUE(row._SubWaveItems[0].SubWaveBoss);
                EXPECT_EQ(row._SubWaveItems[0].SpawnNumber, 1);
                EXPECT_EQ(row._SubWaveItems[0].EnemyPrefab.get(),
                          chapter.listBoss[static_cast<size_t>(w / 6)].BossPrefab.get());
                // The boss is left out of the total, although its group has a SpawnNumber of 1.
                // The continue then skips the rules for ordinary rows, which would expect four or
                // five groups.
                EXPECT_EQ(row.TotalWaveEnemy, 0);
                continue;
            }
            const int n = static_cast<int>(row._SubWaveItems.size());
            ASSERT_TRUE(n == 4 || n == 5);
            int perBatch = 0;
            for (int s = 0; s < n; ++s) {
                const SubWaveItem& group = row._SubWaveItems[static_cast<size_t>(s)];
                // On a mid-boss row the last group but one holds the mid boss: index 2 of four
                // groups, index 3 of five. Its prefab must come from ListMidBoss, while the other
                // groups draw from ListEnemy.
                const bool midBoss = LevelGenerate::IsMidBossRow(w) && s == n - 2;
                EXPECT_TRUE(
                    Holds(midBoss ? generator->ListMidBoss : generator->ListEnemy, group.EnemyPrefab.get()))
                    << "group " << s;
                // The first two rows have caps on group size, 5 and then 7. A mid-boss group is
                // exempt from both.
                if (!midBoss && w == 0) {
                    EXPECT_LE(group.SpawnNumber, 5);
                }
                if (!midBoss && w == 1) {
                    EXPECT_LE(group.SpawnNumber, 7);
                }
                EXPECT_FLOAT_EQ(group.EnemyHP, group.EnemyPrefab->hitPointFull * row.WaveHP);
                perBatch += group.SpawnNumber;
            }
            // Groups of 3, 4, 2 and 3 make 12 per batch, so row 2 with its 5 batches must store
            // 60. A mid-boss group is counted in the sum too.
            EXPECT_EQ(row.TotalWaveEnemy, perBatch * batches[w]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedTablesTest, ::testing::Values(1u, 77u, 4242u));

// Hit points scale by a factor, but attack grows by a share of the hit point multiplier, not of
// its own. With HPMul 2 and ATKMul 1.5, row 4 gets WaveHP 2.4 and WaveATK 1.5 + 0.4 = 1.9. Row 0
// takes HPMul unchanged, hence the exact comparison there.
TEST_F(WaveTableTest, RowMultipliersFollowTheChapterHitPointMultiplier) {
    Generate(9);
    const ListChapter& chapter = generator->AllLevelConfig[3];
    const ListWave& row = chapter.ListWave[4];
    EXPECT_FLOAT_EQ(row.WaveHP, chapter.HPMul * 1.2f);
    EXPECT_FLOAT_EQ(row.WaveATK, chapter.ATKMul + 0.2f * chapter.HPMul);
    EXPECT_EQ(chapter.ListWave[0].WaveHP, chapter.HPMul);
}

// Compares whole texts, so a change to the order of random draws or to the number format shows up
// here until the stored file is made again. Binary mode keeps line endings from being translated
// on reading.
TEST_F(WaveTableTest, TheCheckedInSeedRemakesTheStoredTablesExactly) {
    std::ifstream stored(rs::Paths::dataDir() / (std::string(WaveTables::kPath) + ".json"), std::ios::binary);
    ASSERT_TRUE(stored);
    std::stringstream text;
    text << stored.rdbuf();
    EXPECT_EQ(WaveTableWriter::GenerateFromSeed(*generator), text.str());
}

TEST_F(WaveTableTest, DifferentSeedsGiveDifferentTables) {
    Generate(1);
    // Saved as text before the second Generate overwrites the same list.
    const std::string first = WaveTableWriter::TablesText(generator->AllLevelConfig);
    Generate(2);
    EXPECT_NE(WaveTableWriter::TablesText(generator->AllLevelConfig), first);
}

TEST_F(WaveTableTest, FixOneLevelRemakesOnlyThatChapterAndKeepsItsMultipliers) {
    Generate(5);
    // A real copy is needed, since FixOneLevel changes AllLevelConfig in place; the reference
    // named after sees those changes.
    const std::vector<ListChapter> before = generator->AllLevelConfig;
    // LevelFIX is a zero-based index: 6 remakes after[6], and 20 is one past the last chapter and
    // must be refused.
    generator->LevelFIX = 6;
    rs::MersenneSource source(99);
    ASSERT_TRUE(generator->FixOneLevel(source));
    const auto& after = generator->AllLevelConfig;
    EXPECT_EQ(after[6].HPMul, before[6].HPMul);
    EXPECT_EQ(after[6].StageName, before[6].StageName);
    EXPECT_NE(WaveTableWriter::TablesText({after[6]}), WaveTableWriter::TablesText({before[6]}));
    EXPECT_EQ(WaveTableWriter::TablesText({after[5]}), WaveTableWriter::TablesText({before[5]}));
    generator->LevelFIX = 20;
    EXPECT_FALSE(generator->FixOneLevel(source));
    // The generator comes from the asset loader, so the index is put back for whoever uses the
    // same object next.
    generator->LevelFIX = 0;
}

TEST_F(WaveTableTest, TheShippedTablesPassTheirCheck) {
    DataCheckReport report;
    WaveTableCheck::Check(report);
    for (const auto& problem : report.problems()) {
        ADD_FAILURE() << DataCheckReport::Line(problem);
    }
}

TEST_F(WaveTableTest, TheCheckNamesABrokenRowByMember) {
    Generate(3);
    ListChapter chapter = generator->AllLevelConfig[0];
    // Three separate breaks in a local copy: a second group on a boss row, a total off by one, and
    // a boss listed twice so that three entries hold only two different prefabs.
    chapter.ListWave[5]._SubWaveItems.push_back(chapter.ListWave[4]._SubWaveItems[0]);
    chapter.ListWave[2].TotalWaveEnemy += 1;
    chapter.listBoss[1].BossPrefab = chapter.listBoss[0].BossPrefab;
    DataCheckReport report;
    WaveTableCheck::CheckChapter(chapter, 0, "tables.json", report);
    // A set makes several problems on one member count once and ignores their order. The equality
    // below fails on a missing name as well as on an extra one.
    std::set<std::string> members;
    for (const auto& problem : report.problems()) {
        members.insert(problem.member);
    }
    EXPECT_EQ(members, (std::set<std::string>{"AllLevelConfig[0].ListWave[5]._SubWaveItems",
                                              "AllLevelConfig[0].ListWave[2].TotalWaveEnemy",
                                              "AllLevelConfig[0].listBoss"}));
}

TEST_F(WaveTableTest, TheRunsComponentReadsTheTablesByResourcePath) {
    rs::GameObject* object = engine.world().CreateObject("Waves", nullptr);
    // No explicit load follows: the tables must be filled by the time AddComponent returns.
    auto* tables = object->AddComponent<LevelGenerate>();
    EXPECT_EQ(tables->AllLevelConfig.size(), 20u);

    // A failed load must also drop the twenty chapters already held, so that old tables are not
    // mistaken for the new path's, and must log the path it could not find.
    tables->LevelConfigPath = "ListData/NoSuchTables";
    EXPECT_FALSE(tables->LoadTables());
    EXPECT_TRUE(tables->AllLevelConfig.empty());
    EXPECT_TRUE(log.Contains("ListData/NoSuchTables"));
}

}  // namespace
}  // namespace run_test
