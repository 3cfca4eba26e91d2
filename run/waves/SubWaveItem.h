#pragma once

#include <string>

#include "core/framework/UnitAI.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/Ref.h"
#include "run/waves/ESpawnType.h"

// One enemy group of a wave row: which enemy, how many per batch, their strength and placement.
struct SubWaveItem {
    RS_RECORD(SubWaveItem)
    std::string SubWaveName;
    int SubWaveID = 0;
    rs::Ref<Corvex::UnitAI> EnemyPrefab;
    int SpawnNumber = 10;  // enemies per batch
    float SpawnTime = 5;   // generator bookkeeping only
    float EnemyHP = 200;
    float EnemyAtk = 20;
    int TotalSubWaveEnemy = 0;
    bool SubWaveBoss = false;
    ESpawnType SpawnType = ESpawnType::RandomCircle;
    RS_FIELDS(RS_F(SubWaveName), RS_F(SubWaveID), RS_F(EnemyPrefab), RS_F(SpawnNumber), RS_F(SpawnTime),
              RS_F(EnemyHP), RS_F(EnemyAtk), RS_F(TotalSubWaveEnemy), RS_F(SubWaveBoss), RS_F(SpawnType))
};
