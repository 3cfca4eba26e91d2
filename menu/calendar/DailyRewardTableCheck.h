#pragma once

class DataCheckReport;

// The data check of the login calendar's reward table: the fourteen tiles, each paying a positive
// amount of a known kind, equipment only on the two tiles that grant items.
class DailyRewardTableCheck {
public:
    static void Check(DataCheckReport& report);
};
