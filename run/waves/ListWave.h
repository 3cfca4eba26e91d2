#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"
#include "run/waves/SubWaveItem.h"

// One row of a chapter's wave table: its groups, how many batches bring them, and its multipliers.
struct ListWave {
    RS_RECORD(ListWave)
    std::string WaveName = "Wave";
    int WaveID = 0;
    float WaveHP = 1;
    float WaveATK = 1;
    int SubWaveCount = 3;
    float SpawnTime = 5;  // batches: every batch brings every group once
    bool IsBossWave = false;
    int TotalWaveEnemy = 0;  // enemies of the row over all batches
    std::vector<SubWaveItem> _SubWaveItems;
    RS_FIELDS(RS_F(WaveName), RS_F(WaveID), RS_F(WaveHP), RS_F(WaveATK), RS_F(SubWaveCount), RS_F(SpawnTime),
              RS_F(IsBossWave), RS_F(TotalWaveEnemy), RS_F(_SubWaveItems))
};
