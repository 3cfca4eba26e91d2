#pragma once

#include <string>

#include "core/services/DataCheckReport.h"
#include "run/waves/ListChapter.h"

// The rules the stored wave tables keep: 20 chapters of 18 rows; boss rows 5, 11 and 17 hold one
// boss alone; other rows hold 4 or 5 groups of enemies that exist; each row's enemy total is what
// its batches bring; whole batch counts; placement patterns in range; three distinct bosses; and no
// director enemy that breaks into others on destruction (those would be uncounted and end waves early).
class WaveTableCheck {
public:
    static constexpr int kChapters = 20;
    static constexpr int kRows = 18;

    static void Check(DataCheckReport& report);
    static void CheckChapter(const ListChapter& chapter, size_t index, const std::string& file,
                             DataCheckReport& report);

private:
    static void CheckBosses(const ListChapter& chapter, const std::string& where, const std::string& file,
                            DataCheckReport& report);
    static void CheckRow(const ListWave& row, size_t index, const std::string& where, const std::string& file,
                         DataCheckReport& report);
    static void CheckGroup(const SubWaveItem& group, const std::string& where, const std::string& file,
                           DataCheckReport& report);
};
