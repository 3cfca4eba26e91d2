#pragma once

class DataCheckReport;

// The data check of the seasonal tree ladder: at least ten rungs in order, each threshold and
// amount by the authoring rule, and item rungs naming catalogue items of the ladder's list.
class NoelLadderCheck {
public:
    static void Check(DataCheckReport& report);
};
