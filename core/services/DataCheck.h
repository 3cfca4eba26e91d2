#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "core/services/DataCheckReport.h"

// The data check (--check-data): loads every shipped data file the way the game does, checks the
// rules the data set must keep, prints each file's record counts, and names the file, the member
// and the rule of every problem. Each data file has a registered check; a .json or .csv file that
// no check claims (and that is not a template, which are all loaded) is itself a problem, so a new
// data file cannot ship unchecked:
//   const DataCheck::Registration kShop("ListData/Shop.json", &ShopDataCheck::Check);
class DataCheck {
public:
    using FileCheck = std::function<void(DataCheckReport& report)>;

    // file: relative to the data directory ("ListData/MyGameData.json"), or a folder ending in '/'
    // ("localisation/") for a check that reads every file in it.
    struct Registration {
        Registration(const std::string& file, FileCheck check);
    };

    // 0 when every file loads and keeps every rule; 1 otherwise (the problems are written to err).
    static int Run(std::ostream& out, std::ostream& err);

private:
    static std::map<std::string, FileCheck>& Registry();
    static bool Claimed(const std::string& relative);
    // Loads every template file and reports the data files no check reads.
    static void CheckUnclaimedFiles(DataCheckReport& report);
    static void RunOne(const std::string& file, const FileCheck& check, DataCheckReport& report);
    // Every value or file that could not be read, as the loading reported it.
    static void ReportReadProblems(DataCheckReport& report);
};
