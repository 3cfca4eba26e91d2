/*
 * Runs the merge screen's data check on the shipped screen and turns each reported problem into
 * its own test failure, so one run lists them all.
 */
#include <gtest/gtest.h>

#include "core/services/DataCheckReport.h"
#include "items/merge/MergeScreenCheck.h"

namespace items_test {
namespace {

TEST(MergeScreenCheckTest, TheShippedMergeScreenPassesItsCheck) {
    DataCheckReport report;
    MergeScreenCheck::CheckScreen(report);
    for (const DataCheckReport::Problem& problem : report.problems()) {
        ADD_FAILURE() << DataCheckReport::Line(problem);
    }
}

}  // namespace
}  // namespace items_test
