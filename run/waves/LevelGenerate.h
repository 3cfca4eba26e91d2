#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/UnitAI.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Ref.h"
#include "run/waves/ListChapter.h"

// Holds every chapter's wave table for the run (read from the stored tables at LevelConfigPath)
// and the design-time generator that writes those tables from the three authored template lists.
// Nothing in a run generates: tools/wavegen runs the generator with GeneratorSeed and stores the result.
class LevelGenerate : public rs::Component {
    RS_COMPONENT(LevelGenerate, rs::Component)
public:
    // Each list from weakest to strongest.
    std::vector<rs::Ref<Corvex::UnitAI>> ListEnemy;
    std::vector<rs::Ref<Corvex::UnitAI>> ListMidBoss;
    std::vector<rs::Ref<Corvex::UnitAI>> ListBoss;
    float increasePercentMin = 1.3f;
    float increasePercentMAx = 1.6f;
    int MaxBossOrder = 3;
    int MaxMidBossOrder = 2;
    int MaxEnemyOrder = 4;
    int NumBigSubWave = 4;
    int MaxChapterGenerate = 20;
    int TotalWaveGenerate = 18;
    int AddHardWave = 3;
    int CurrentHardAddWave = 0;  // carried from row to row and chapter to chapter
    int LevelFIX = 0;
    std::string LevelConfigPath = "ListData/AllLevelConfig";
    uint64_t GeneratorSeed = 1;
    RS_FIELDS(RS_F(ListEnemy), RS_F(ListMidBoss), RS_F(ListBoss), RS_F(increasePercentMin),
              RS_F(increasePercentMAx), RS_F(MaxBossOrder), RS_F(MaxMidBossOrder), RS_F(MaxEnemyOrder),
              RS_F(NumBigSubWave), RS_F(MaxChapterGenerate), RS_F(TotalWaveGenerate), RS_F(AddHardWave),
              RS_F(CurrentHardAddWave), RS_F(LevelFIX), RS_F(LevelConfigPath), RS_F(GeneratorSeed))

    std::vector<ListChapter> AllLevelConfig;  // chapter number - 1 as index

    // Fills AllLevelConfig from the stored tables; false (tables left empty) when they cannot be read.
    bool LoadTables();

    // Design-time operations, drawing from the given source.
    void LevelGenerateFc(rs::RandomSource& random);
    // False (nothing changed) when there is no chapter LevelFIX to regenerate.
    bool FixOneLevel(rs::RandomSource& random);
    void ResetChapterInfo();
    void ResetSubWaveInfo();

    // The mid-boss rows, where one group of each row is a mid-boss.
    static bool IsMidBossRow(int wave);
    static bool IsBossRow(int wave);

protected:
    void Awake() override;

private:
    // The generator's draws: whole numbers with both ends possible, reals from a to b.
    int Whole(int from, int to);
    float Real(float from, float to);

    void RaiseOrders();
    void DrawBosses(ListChapter& chapter);
    void MakeRows(ListChapter& chapter);
    ListWave MakeRow(const ListChapter& chapter, int wave);
    SubWaveItem MakeSubWave(int count, int index, int wave, float hp, float atk);
    static SubWaveItem MakeBossSubWave(const ListBossInfo& boss, int index, float hp, float atk);

    rs::RandomSource* random_ = nullptr;  // set while generating
};
