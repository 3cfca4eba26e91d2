/*
 * Checks the wave tables against the rules the wave code relies on and reports each breach with
 * its file and field path. The check goes from the whole table down to chapter, boss list, row and
 * group, with each level adding its part to the path. Apart from tables that cannot be loaded, a
 * failure does not stop the run, so one pass lists the problems at every level.
 */
#include "run/waves/WaveTableCheck.h"

#include <cmath>
#include <set>

#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/WaveTables.h"

namespace {

// Building this object at program start registers the check under the table's file name; nothing
// here calls Check directly.
const DataCheck::Registration kRegistration(std::string(WaveTables::kPath) + ".json", &WaveTableCheck::Check);

// Holds only while Xpos is the last pattern and the values run from 0 without gaps. A pattern
// added after Xpos would be reported as out of range.
constexpr int kSpawnTypes = static_cast<int>(ESpawnType::Xpos) + 1;

}  // namespace

void WaveTableCheck::Check(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(WaveTables::kPath);
    const WaveTables* tables = rs::Assets::Load<WaveTables>(WaveTables::kPath);
    if (tables == nullptr) {
        report.Fail(file, "", "the wave tables load", "cannot be read as the wave tables");
        return;
    }
    // A wrong chapter count is reported, but the chapters that are there still get checked.
    if (tables->AllLevelConfig.size() != kChapters) {
        report.Fail(file, "AllLevelConfig", "a table for every chapter",
                    "holds " + std::to_string(tables->AllLevelConfig.size()) + " chapters, not " +
                        std::to_string(kChapters));
    }
    size_t rows = 0;
    for (size_t i = 0; i < tables->AllLevelConfig.size(); ++i) {
        CheckChapter(tables->AllLevelConfig[i], i, file, report);
        rows += tables->AllLevelConfig[i].ListWave.size();
    }
    report.Count(std::string(WaveTables::kPath) + ": " + std::to_string(tables->AllLevelConfig.size()) +
                 " chapters, " + std::to_string(rows) + " wave rows");
}

void WaveTableCheck::CheckChapter(const ListChapter& chapter, size_t index, const std::string& file,
                                  DataCheckReport& report) {
    const std::string where = "AllLevelConfig[" + std::to_string(index) + "]";
    // StageLevel counts from 1 and the index from 0, so the entry at index 4 must say 5.
    if (chapter.StageLevel != static_cast<int>(index) + 1) {
        report.Fail(file, where + ".StageLevel", "each chapter at its own index",
                    "is " + std::to_string(chapter.StageLevel) + " at index " + std::to_string(index));
    }
    // The rule text spells out 18 by hand, so it has to change together with kRows.
    if (chapter.ListWave.size() != kRows) {
        report.Fail(file, where + ".ListWave", "18 rows per chapter",
                    "holds " + std::to_string(chapter.ListWave.size()) + " rows");
    }
    CheckBosses(chapter, where, file, report);
    for (size_t w = 0; w < chapter.ListWave.size(); ++w) {
        CheckRow(chapter.ListWave[w], w, where + ".ListWave[" + std::to_string(w) + "]", file, report);
    }
}

void WaveTableCheck::CheckBosses(const ListChapter& chapter, const std::string& where,
                                 const std::string& file, DataCheckReport& report) {
    // Templates are compared by pointer, and empty references are taken out before counting.
    // Entries A, A and an empty one therefore count as one distinct boss. The entry count is
    // tested as well, since four entries could still name three distinct bosses.
    std::set<const Corvex::UnitAI*> distinct;
    for (const ListBossInfo& boss : chapter.listBoss) {
        distinct.insert(boss.BossPrefab.get());
    }
    distinct.erase(nullptr);
    if (chapter.listBoss.size() != 3 || distinct.size() != 3) {
        report.Fail(file, where + ".listBoss", "three distinct bosses per chapter",
                    "names " + std::to_string(distinct.size()) + " distinct boss templates in " +
                        std::to_string(chapter.listBoss.size()) + " entries");
    }
}

void WaveTableCheck::CheckRow(const ListWave& row, size_t index, const std::string& where,
                              const std::string& file, DataCheckReport& report) {
    // The row's position decides what it should be, not its own flag. The later checks use this
    // value too, so a wrongly flagged row is still measured by the rules for its place.
    const bool bossRow = LevelGenerate::IsBossRow(static_cast<int>(index));
    if (bossRow != row.IsBossWave) {
        report.Fail(file, where + ".IsBossWave", "boss fights on rows 5, 11 and 17",
                    row.IsBossWave ? "is set on an ordinary row" : "is not set on a boss row");
    }
    const size_t groups = row._SubWaveItems.size();
    // The group count is tested first, which keeps the read of group 0 from touching an empty
    // list.
    const bool groupsFit = bossRow ? groups == 1 && row._SubWaveItems[0].SubWaveBoss &&
                                         row._SubWaveItems[0].SpawnNumber == 1 && row.TotalWaveEnemy == 0
                                   : (groups == 4 || groups == 5);
    if (!groupsFit || row.SubWaveCount != static_cast<int>(groups)) {
        report.Fail(file, where + "._SubWaveItems", "a boss alone on boss rows, 4 or 5 groups elsewhere",
                    "holds " + std::to_string(groups) + " groups (SubWaveCount " +
                        std::to_string(row.SubWaveCount) + ")");
    }
    // The field is a float but stands for a count of batches, so 4 passes while 4.5 and 0 fail.
    if (row.SpawnTime < 1 || row.SpawnTime != std::floor(row.SpawnTime)) {
        report.Fail(file, where + ".SpawnTime", "a whole number of batches",
                    "is " + std::to_string(row.SpawnTime));
    }
    int perBatch = 0;
    for (size_t s = 0; s < groups; ++s) {
        CheckGroup(row._SubWaveItems[s], where + "._SubWaveItems[" + std::to_string(s) + "]", file, report);
        perBatch += row._SubWaveItems[s].SpawnNumber;
    }
    // Groups of 10, 10, 5 and 5 over 4 batches must total 30 * 4 = 120. A boss row must state 0,
    // although it brings one boss.
    const int expected = bossRow ? 0 : perBatch * static_cast<int>(row.SpawnTime);
    if (row.TotalWaveEnemy != expected) {
        report.Fail(
            file, where + ".TotalWaveEnemy", "a row's total is what its batches bring",
            "is " + std::to_string(row.TotalWaveEnemy) + ", the batches bring " + std::to_string(expected));
    }
}

void WaveTableCheck::CheckGroup(const SubWaveItem& group, const std::string& where, const std::string& file,
                                DataCheckReport& report) {
    const Corvex::UnitAI* enemy = group.EnemyPrefab.get();
    if (enemy == nullptr) {
        // The empty case has to come first, because the next branch reads through the pointer.
        report.Fail(file, where + ".EnemyPrefab", "every group names an enemy template",
                    "is not a template with a UnitAI");
    } else if (enemy->spawnUponDestroy) {
        report.Fail(file, where + ".EnemyPrefab", "director enemies do not break into others",
                    "names " + enemy->gameObject()->name() + ", which spawns units when destroyed");
    }
    // A group of 0 would bring no one, and a unit needs health above 0 to take part in a fight.
    if (group.SpawnNumber < 1 || group.EnemyHP <= 0) {
        report.Fail(file, where, "groups bring enemies that can be hurt",
                    "has SpawnNumber " + std::to_string(group.SpawnNumber) + " and EnemyHP " +
                        std::to_string(group.EnemyHP));
    }
    // Loaded data can hold a number that matches no pattern. GetSpawnPosByType would answer it
    // with a zero offset for groups larger than one, placing the whole group on the tank.
    const int type = static_cast<int>(group.SpawnType);
    if (type < 0 || type >= kSpawnTypes) {
        report.Fail(file, where + ".SpawnType", "placement patterns in range",
                    "is " + std::to_string(type) + ", not 0 to " + std::to_string(kSpawnTypes - 1));
    }
}
