/*
 * Registers a check for the level track's data file and reports each broken rule with the row and
 * member it concerns. Check loads the rows and passes them to CheckRow in file order, together
 * with the level of the row before. A failing row does not end the walk, so one pass can report
 * several problems.
 */
#include "menu/leveltrack/LevelTrackCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "core/services/DataCheckReport.h"
#include "menu/leveltrack/LevelTrackRows.h"
#include "platform/runtime/Paths.h"

namespace {

const DataCheck::Registration kRegistration(std::string(LevelTrackRows::kPath) + ".json",
                                            &LevelTrackCheck::Check);

constexpr size_t kLanes = 3;

void CheckRow(const ProboostItem& row, size_t index, int previousLevel, const std::string& file,
              DataCheckReport& report) {
    const std::string member = "ListBoostData[" + std::to_string(index) + "]";
    // The first row is compared with 0. Levels 1, 3, 3 fail at the third row, because equal levels
    // do not count as rising.
    if (row.LevelReward < 1 || row.LevelReward <= previousLevel) {
        report.Fail(
            file, member + ".LevelReward", "rows open at rising account levels",
            "opens at " + std::to_string(row.LevelReward) + " after " + std::to_string(previousLevel));
    }
    bool pays = row.ListValueReward.size() == kLanes;
    for (const int gems : row.ListValueReward) {
        pays = pays && gems > 0;
    }
    if (!pays) {
        report.Fail(file, member + ".ListValueReward", "each row pays gems on its three lanes",
                    "holds " + std::to_string(row.ListValueReward.size()) + " amounts, not three above 0");
    }
    if (row.FreeCollect || row.x1Collect || row.x2Collect) {
        report.Fail(file, member, "a new profile has collected nothing", "a lane is marked collected");
    }
}

}  // namespace

void LevelTrackCheck::Check(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / (std::string(LevelTrackRows::kPath) + ".json")).string();
    const LevelTrackRows* rows = LevelTrackRows::Load();
    // The null test must come first, since the second test reads through the pointer.
    if (rows == nullptr || rows->ListBoostData.empty()) {
        report.Fail(file, "ListBoostData", "the level track has rows",
                    rows ? "lists none" : "cannot be loaded");
        return;
    }
    int previous = 0;
    for (size_t i = 0; i < rows->ListBoostData.size(); ++i) {
        CheckRow(rows->ListBoostData[i], i, previous, file, report);
        // Moves on even after a failure: with levels 5, 3, 4 only the 3 is reported, as 4 is
        // compared with 3.
        previous = rows->ListBoostData[i].LevelReward;
    }
    report.Count("Store/LevelTrack: " + std::to_string(rows->ListBoostData.size()) + " rows");
}
