/*
 * Registers a check of the stored level curve and reports where it breaks the rules that
 * PlayerProgression relies on. Check loads the asset and hands its stats to CheckCurve, which
 * tests each rule separately, so one curve can produce several failures.
 */
#include "progression/ProgressionStatsCheck.h"

#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "progression/ProgressionStats_DB.h"

namespace {

const DataCheck::Registration kRegistration(std::string(Corvex::ProgressionStats_DB::kPath) + ".json",
                                            &ProgressionStatsCheck::Check);

}  // namespace

void ProgressionStatsCheck::Check(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(Corvex::ProgressionStats_DB::kPath);
    const Corvex::ProgressionStats_DB* db = Corvex::ProgressionStats_DB::LoadDB();
    if (db == nullptr) {
        // Without a curve there is nothing to measure, so this failure is reported alone and no
        // count follows.
        report.Fail(file, "", "the level curve loads", "cannot be read as the progression stats");
        return;
    }
    CheckCurve(db->stats, file, report);
    report.Count(std::string(Corvex::ProgressionStats_DB::kPath) + ": " +
                 std::to_string(db->stats.expThresholdList.size()) + " thresholds, " +
                 std::to_string(db->stats.perkUnlockingAtLevelList.size()) + " free-perk levels");
}

void ProgressionStatsCheck::CheckCurve(const Corvex::LevelProgressionStats& stats, const std::string& file,
                                       DataCheckReport& report) {
    const std::vector<int>& list = stats.expThresholdList;
    if (stats.levelCap < 1) {
        report.Fail(file, "stats.levelCap", "a cap of at least 1", "is " + std::to_string(stats.levelCap));
    }
    // GainExp stops at the end of the list: two entries under a cap of 3 would hold the tank at
    // level 2.
    if (static_cast<int>(list.size()) != stats.levelCap) {
        report.Fail(
            file, "stats.expThresholdList", "levelCap entries",
            "holds " + std::to_string(list.size()) + " for a cap of " + std::to_string(stats.levelCap));
    }
    // A reset tank has 0 experience and needs this entry to reach level 1.
    if (!list.empty() && list.front() != 0) {
        report.Fail(file, "stats.expThresholdList[0]", "the first threshold 0",
                    "is " + std::to_string(list.front()));
    }
    for (size_t i = 1; i < list.size(); ++i) {
        // Equal neighbours pass: with 0, 100, 100, 250 a total of 100 lifts level 1 straight to 3.
        if (list[i] < list[i - 1]) {
            report.Fail(file, "stats.expThresholdList[" + std::to_string(i) + "]", "never decreasing",
                        "is " + std::to_string(list[i]) + " after " + std::to_string(list[i - 1]));
        }
    }
}
