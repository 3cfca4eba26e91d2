#pragma once

#include <vector>

#include "run/waves/ListWave.h"
#include "run/waves/SpawmInfo.h"
#include "run/waves/SpawnPosControl.h"

// The timing of a wave's batches: when each batch is planned, and each member's spawn request
// with its delay and placement offset.
class WaveBatchPlan {
public:
    static constexpr int kCrowdedRow = 250;  // rows this large spread their batches wider

    // Seconds after the wave start at which batch k of the row is planned.
    static float BatchDelay(int batch, const ListWave& row);
    // Seconds from planning to firing of member j of sub-wave i (n members) in batch k planned
    // after delay d, on wave index wave.
    static float MemberDelay(float delay, int batch, int wave, int subWave, int member, int count);
    // The requests of one batch: every sub-wave of the row once.
    static std::vector<SpawmInfo> PlanBatch(const ListWave& row, float delay, int batch, int wave,
                                            const SpawnPosControl& positions);
};
