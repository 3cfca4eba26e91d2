#pragma once

#include <string>

#include "core/services/DataCheckReport.h"
#include "progression/LevelProgressionStats.h"

// The rules the stored level curve keeps: levelCap entries, the first 0, none below the one before,
// so every level reads a threshold and no level is reached by losing experience.
class ProgressionStatsCheck {
public:
    static void Check(DataCheckReport& report);
    static void CheckCurve(const Corvex::LevelProgressionStats& stats, const std::string& file,
                           DataCheckReport& report);
};
