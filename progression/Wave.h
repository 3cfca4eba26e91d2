#pragma once

#include <vector>

#include "platform/runtime/Fields.h"
#include "progression/SubWave.h"

namespace Corvex {

// A wave of a unit spawner: its groups spawn side by side, and its last death after they are all
// out completes it with its credits and score.
class Wave {
    RS_RECORD(Wave)
public:
    int waveID = -1;
    std::vector<SubWave> subWaveList{SubWave{}};
    int creditGain = 0;
    int scoreGain = 0;
    rs::Ref<ArxArea> spawnArea;
    int activeUnitCount = 0;
    int subWaveSpawned = 0;
    bool spawned = false;
    bool cleared = false;
    RS_FIELDS(RS_F(waveID), RS_F(subWaveList), RS_F(creditGain), RS_F(scoreGain), RS_F(spawnArea),
              RS_F(activeUnitCount), RS_F(subWaveSpawned), RS_F(spawned), RS_F(cleared))

    void Completed();
};

}  // namespace Corvex
