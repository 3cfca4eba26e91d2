#pragma once

class DataCheckReport;

// The data check of the level track's rows: each opens at a higher account level than the one
// before and pays gems on all three lanes, none collected yet.
class LevelTrackCheck {
public:
    static void Check(DataCheckReport& report);
};
