/*
 * Works out when each batch of a wave row is planned and builds its spawn requests. PlanBatch
 * walks the row's groups, takes each member's offset from SpawnPosControl and its delay from
 * MemberDelay.
 */
#include "run/waves/WaveBatchPlan.h"

#include <algorithm>

float WaveBatchPlan::BatchDelay(int batch, const ListWave& row) {
    if (batch == 0) {
        return 0.6f;
    }
    const float spread = row.TotalWaveEnemy >= kCrowdedRow ? 35.0f : 25.0f;
    // SpawnTime is the number of batches: with 5 of them and 100 enemies, batch 2 comes at 2 * 25
    // / 5 = 10 seconds. The floor of 1 prevents division by zero.
    return static_cast<float>(batch) * spread / std::max(row.SpawnTime, 1.0f);
}

float WaveBatchPlan::MemberDelay(float delay, int batch, int wave, int subWave, int member, int count) {
    if (count == 1) {
        return delay + 1.0f;
    }
    const float step = 0.05f * static_cast<float>(member);
    if (batch > 1 || wave < 2) {
        return delay + 3.0f * static_cast<float>(subWave) + step;
    }
    // Early batches of later waves come faster: delay 10, sub-wave 2, member 4 gives 7.2 seconds
    // instead of 16.2.
    return 0.5f * delay + static_cast<float>(subWave) + step;
}

std::vector<SpawmInfo> WaveBatchPlan::PlanBatch(const ListWave& row, float delay, int batch, int wave,
                                                const SpawnPosControl& positions) {
    std::vector<SpawmInfo> requests;
    // The smaller count keeps the index inside the list.
    const int groups = std::min(row.SubWaveCount, static_cast<int>(row._SubWaveItems.size()));
    for (int i = 0; i < groups; ++i) {
        const SubWaveItem& group = row._SubWaveItems[static_cast<size_t>(i)];
        const int n = group.SpawnNumber;
        for (int j = 0; j < n; ++j) {
            SpawmInfo request;
            request._unitPrefab = group.EnemyPrefab ? group.EnemyPrefab->gameObject() : nullptr;
            request.Hp = group.EnemyHP;
            request.Damage = group.EnemyAtk;
            request.ESpawnType = group.SpawnType;
            request._Pos = positions.GetSpawnPosByType(j, n, group.SpawnType);
            request.DelaySpawn = MemberDelay(delay, batch, wave, i, j, n);
            requests.push_back(request);
        }
    }
    return requests;
}
