/*
 * Loads the stored chapter tables for play and, at design time, draws new ones from a random
 * source. LevelGenerateFc builds chapters in order, since each multiplier adds to the previous
 * chapter's. Within a chapter the bosses are drawn before the rows, because a boss row reads its
 * boss from the chapter. FixOneLevel redraws a single chapter and keeps its name and length. The
 * caps and row counters are members that carry over between calls, so the order of resets and
 * draws decides the result.
 */
#include "run/waves/LevelGenerate.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/data/Assets.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "run/waves/WaveTables.h"

RS_REGISTER_COMPONENT(LevelGenerate);

namespace {

constexpr int kBossRows[] = {5, 11, 17};
constexpr int kMidBossRows[] = {2, 4, 7, 9, 13, 15};
// Relies on Xpos staying the last enumerator: 9 + 1 gives 10 types to draw from.
constexpr int kSpawnTypes = static_cast<int>(ESpawnType::Xpos) + 1;

std::string NameOf(const Corvex::UnitAI* unit) {
    return unit == nullptr ? std::string("None") : unit->gameObject()->name();
}

// The damage an enemy deals: its contact attack when it rams, its shots otherwise.
float DamageOf(const Corvex::UnitAI& unit) {
    return unit.enableContactAttack ? unit.contactAttackStats.damageMax : unit.attackStats.damageMax;
}

// Keeps an order within its list, so that order - 1 is a valid last index: order 5 with 3
// templates gives 3, hence indexes 0 to 2.
int CappedOrder(int order, size_t listSize) {
    return std::min(order, static_cast<int>(listSize));
}

}  // namespace

void LevelGenerate::Awake() {
    LoadTables();
}

bool LevelGenerate::LoadTables() {
    const WaveTables* tables = rs::Assets::Load<WaveTables>(LevelConfigPath);
    if (tables == nullptr) {
        rs::DevLog().error("wave tables {} cannot be read; no chapter can be played", LevelConfigPath);
        // With no chapters left, StartNewWaveSpawn logs an error and starts no row.
        AllLevelConfig.clear();
        return false;
    }
    AllLevelConfig = tables->AllLevelConfig;
    return true;
}

bool LevelGenerate::IsMidBossRow(int wave) {
    return std::find(std::begin(kMidBossRows), std::end(kMidBossRows), wave) != std::end(kMidBossRows);
}

bool LevelGenerate::IsBossRow(int wave) {
    return std::find(std::begin(kBossRows), std::end(kBossRows), wave) != std::end(kBossRows);
}

int LevelGenerate::Whole(int from, int to) {
    // An empty or reversed range returns its start without using up a draw.
    if (to <= from) {
        return from;
    }
    // The extra 1 makes the upper end possible: Whole(4, 5) has a span of 2, so the remainder is 0
    // or 1.
    const auto span = static_cast<uint64_t>(to - from) + 1;
    return from + static_cast<int>(random_->NextU32() % span);
}

float LevelGenerate::Real(float from, float to) {
    // The divisor is the largest 32-bit value, so the result runs from 0 to 1 with both ends
    // possible. A float could not hold every 32-bit draw exactly, hence the double.
    const double unit = static_cast<double>(random_->NextU32()) / 4294967295.0;
    return from + static_cast<float>(unit * (to - from));
}

// These are the values before the first RaiseOrders, which runs ahead of chapter 1. That chapter
// therefore draws from up to 4 enemies, 4 bosses and 2 mid-bosses.
void LevelGenerate::ResetChapterInfo() {
    MaxEnemyOrder = 3;
    MaxBossOrder = 3;
    MaxMidBossOrder = 1;
}

void LevelGenerate::ResetSubWaveInfo() {
    NumBigSubWave = 4;
}

void LevelGenerate::RaiseOrders() {
    MaxBossOrder = CappedOrder(MaxBossOrder + 1, ListBoss.size());
    MaxMidBossOrder = CappedOrder(MaxMidBossOrder + 1, ListMidBoss.size());
    MaxEnemyOrder = CappedOrder(MaxEnemyOrder + 1, ListEnemy.size());
}

void LevelGenerate::LevelGenerateFc(rs::RandomSource& random) {
    // The source is only borrowed for this call. Whole and Real dereference it, so they may run
    // only between this line and the reset to null at the end.
    random_ = &random;
    ResetChapterInfo();
    increasePercentMin = 2.1f;
    increasePercentMAx = 2.2f;
    AllLevelConfig.clear();
    for (int j = 0; j < MaxChapterGenerate; ++j) {
        RaiseOrders();
        // Chapters 4, 8, 12 and so on raise the growth range and widen it: at chapter 4 it goes
        // from 2.1-2.2 to 3.7-4.2.
        if (j % 4 == 3) {
            increasePercentMin += 1.6f;
            increasePercentMAx += 2.0f;
        }
        ListChapter chapter;
        chapter.StageName = "Chapter 0" + std::to_string(j + 1);
        chapter.StageLevel = j + 1;
        chapter.TotalWave = TotalWaveGenerate;
        // The first chapter has no predecessor to add to and is the baseline of 1. The second then
        // lands between 3.1 and 3.2.
        if (j == 0) {
            chapter.HPMul = 1;
            chapter.ATKMul = 1;
        } else {
            const ListChapter& previous = AllLevelConfig.back();
            chapter.HPMul = previous.HPMul + Real(increasePercentMin, increasePercentMAx);
            chapter.ATKMul = previous.ATKMul + Real(increasePercentMin, increasePercentMAx);
        }
        DrawBosses(chapter);
        ResetSubWaveInfo();
        MakeRows(chapter);
        AllLevelConfig.push_back(std::move(chapter));
    }
    random_ = nullptr;
}

bool LevelGenerate::FixOneLevel(rs::RandomSource& random) {
    if (LevelFIX < 0 || static_cast<size_t>(LevelFIX) >= AllLevelConfig.size()) {
        rs::DevLog().error("no chapter {} to regenerate", LevelFIX);
        return false;
    }
    rs::DevLog().info("fixed Level: {}", LevelFIX);
    random_ = &random;
    // Gives the same orders that LevelGenerateFc reaches at this chapter: at index 2, three raises
    // turn 3 into 6 for bosses and enemies and 1 into 4 for mid-bosses, before the list sizes cap
    // them.
    MaxBossOrder = CappedOrder(LevelFIX + 4, ListBoss.size());
    MaxMidBossOrder = CappedOrder(LevelFIX + 2, ListMidBoss.size());
    MaxEnemyOrder = CappedOrder(LevelFIX + 4, ListEnemy.size());
    const ListChapter& current = AllLevelConfig[static_cast<size_t>(LevelFIX)];
    ListChapter chapter;
    chapter.StageName = current.StageName;
    chapter.StageLevel = current.StageLevel;
    chapter.TotalWave = current.TotalWave;
    chapter.HPMul = LevelFIX == 0 ? 1.0f : current.HPMul;
    chapter.ATKMul = LevelFIX == 0 ? 1.0f : current.ATKMul;
    DrawBosses(chapter);
    ResetSubWaveInfo();
    MakeRows(chapter);
    // The old entry is replaced only once the new chapter is complete, as its name, length and
    // multipliers are read from it above.
    AllLevelConfig[static_cast<size_t>(LevelFIX)] = std::move(chapter);
    random_ = nullptr;
    return true;
}

void LevelGenerate::DrawBosses(ListChapter& chapter) {
    std::vector<rs::Ref<Corvex::UnitAI>> candidates = ListBoss;
    for (int b = 0; b < 3; ++b) {
        // Each pick is erased from the copied list, so the range shrinks with it: order 4 and 6
        // candidates give last indexes 3, 2 and 1. When the candidates run out, the index is 0 and
        // the boss is added without a prefab.
        const int last = std::min(MaxBossOrder - b, static_cast<int>(candidates.size())) - 1;
        const auto d = static_cast<size_t>(Whole(0, std::max(last, 0)));
        ListBossInfo boss;
        boss.BossID = b;
        if (d < candidates.size()) {
            boss.BossPrefab = candidates[d];
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(d));
        }
        boss.EnemyAtk = static_cast<float>(Whole(13, 14));
        boss.EnemyHP = static_cast<float>(Whole(1800, 2199));
        boss.SpawnNumber = 1;
        chapter.listBoss.push_back(boss);
    }
}

void LevelGenerate::MakeRows(ListChapter& chapter) {
    for (int w = 0; w < chapter.TotalWave; ++w) {
        chapter.ListWave.push_back(MakeRow(chapter, w));
    }
}

ListWave LevelGenerate::MakeRow(const ListChapter& chapter, int wave) {
    // With AddHardWave at 3 and the counter starting at 0, rows 2, 5, 8 and so on each add a
    // batch, so row 2 is the first with 5.
    if (++CurrentHardAddWave >= AddHardWave) {
        CurrentHardAddWave = 0;
        ++NumBigSubWave;
    }
    ListWave row;
    row.WaveID = wave;
    // Boss rows use up this draw too, although their count becomes 1 below. Moving it past the
    // boss check would shift every later draw for the same seed.
    row.SubWaveCount = Whole(4, 5);
    row.SpawnTime = static_cast<float>(NumBigSubWave);
    if (wave == 0) {
        row.WaveHP = chapter.HPMul;
        row.WaveATK = chapter.ATKMul;
    } else {
        // Example for row 10 with HPMul 2 and ATKMul 3: hit points are 2 * 1.5 = 3, and damage is
        // 3 + 0.5 * 2 = 4.
        row.WaveHP = chapter.HPMul * (1.0f + 0.05f * static_cast<float>(wave));
        // The damage step follows the chapter's hit-point multiplier, as the stored tables do.
        row.WaveATK = chapter.ATKMul + 0.05f * static_cast<float>(wave) * chapter.HPMul;
    }
    if (IsBossRow(wave)) {
        // Boss rows lie six apart, so the division numbers them: 5, 11 and 17 give 0, 1 and 2.
        // DrawBosses must have filled listBoss by now.
        const int bossIndex = wave / 6;
        row.WaveName = "------------> Boss 0" + std::to_string(wave);
        row.SubWaveCount = 1;
        row.IsBossWave = true;
        row._SubWaveItems.push_back(MakeBossSubWave(chapter.listBoss[static_cast<size_t>(bossIndex)],
                                                    bossIndex, row.WaveHP, row.WaveATK));
        return row;
    }
    int total = 0;
    for (int s = 0; s < row.SubWaveCount; ++s) {
        row._SubWaveItems.push_back(MakeSubWave(row.SubWaveCount, s, wave, row.WaveHP, row.WaveATK));
        total += row._SubWaveItems.back().TotalSubWaveEnemy;
    }
    // The groups are summed for one batch and every batch repeats them: 12 enemies in 5 batches
    // make 60.
    row.TotalWaveEnemy = total * NumBigSubWave;
    row.WaveName = "Wave 0" + std::to_string(wave) + (IsMidBossRow(wave) ? " | MB-W" : " | N-W") +
                   std::to_string(row.SubWaveCount) + " - E: " + std::to_string(row.TotalWaveEnemy);
    return row;
}

SubWaveItem LevelGenerate::MakeSubWave(int count, int index, int wave, float hp, float atk) {
    // The mid-boss takes the last group but one: index 2 of 4, or 3 of 5.
    const bool midBoss = IsMidBossRow(wave) && index == count - 2;
    const auto& list = midBoss ? ListMidBoss : ListEnemy;
    const int order = CappedOrder(midBoss ? MaxMidBossOrder : MaxEnemyOrder, list.size());
    SubWaveItem item;
    // The chosen list needs at least one template, as index 0 is the lowest that can be drawn.
    item.EnemyPrefab = list[static_cast<size_t>(Whole(0, order - 1))];
    const Corvex::UnitAI* enemy = item.EnemyPrefab.get();
    const int spawnMin = enemy != nullptr ? enemy->SpawnMin : 1;
    const int spawnMax = enemy != nullptr ? enemy->SpawnMax : 2;
    // SpawnMax itself is not reached: a minimum of 3 and a maximum of 6 give 3 to 5.
    item.SpawnNumber = Whole(spawnMin, spawnMax - 1);
    std::string prefix = "MidBoss_0";
    if (midBoss) {
        item.SpawnTime = 2;
    } else {
        prefix = "Sub_0";
        // The first two rows are kept small. Neither is a mid-boss row, so the caps are needed
        // only in this branch.
        if (wave == 0) {
            item.SpawnNumber = std::min(item.SpawnNumber, 5);
        } else if (wave == 1) {
            item.SpawnNumber = std::min(item.SpawnNumber, 7);
        }
        item.SpawnTime = static_cast<float>(Whole(3, 4));
    }
    item.EnemyHP = (enemy != nullptr ? enemy->hitPointFull : 0.0f) * hp;
    item.EnemyAtk = (enemy != nullptr ? DamageOf(*enemy) : 0.0f) * atk;
    item.SubWaveID = index;
    item.SubWaveName = prefix + std::to_string(index) + "- " + NameOf(enemy) + " | Total - " +
                       std::to_string(item.SpawnNumber);
    item.TotalSubWaveEnemy = item.SpawnNumber;
    item.SpawnType = static_cast<ESpawnType>(Whole(0, kSpawnTypes - 1));
    return item;
}

SubWaveItem LevelGenerate::MakeBossSubWave(const ListBossInfo& boss, int index, float hp, float atk) {
    SubWaveItem item;
    item.SubWaveID = 1;
    item.EnemyPrefab = boss.BossPrefab;
    item.SpawnNumber = 1;
    item.SpawnTime = 1;
    item.SubWaveBoss = true;
    // The base strength is scaled here by the row: 2000 hit points in row 5 of the first chapter
    // become 2000 * 1.25 = 2500.
    item.EnemyHP = boss.EnemyHP * hp;
    item.EnemyAtk = boss.EnemyAtk * atk;
    item.SubWaveName =
        "Bosss_0" + std::to_string(index) + "- " + NameOf(boss.BossPrefab.get()) + " | Total - 1";
    item.SpawnType = ESpawnType::SquareBot;
    return item;
}
