#pragma once

#include "core/framework/UnitAI.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/Ref.h"

// One of a chapter's three bosses, with base strength before its boss row's multipliers.
struct ListBossInfo {
    RS_RECORD(ListBossInfo)
    int BossID = 0;  // 0 to 2
    rs::Ref<Corvex::UnitAI> BossPrefab;
    int SpawnNumber = 1;
    float SpawnTime = 1;
    float EnemyHP = 200;
    float EnemyAtk = 20;
    RS_FIELDS(RS_F(BossID), RS_F(BossPrefab), RS_F(SpawnNumber), RS_F(SpawnTime), RS_F(EnemyHP),
              RS_F(EnemyAtk))
};
