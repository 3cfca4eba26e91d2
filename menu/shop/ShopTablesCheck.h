#pragma once

class DataCheckReport;

// The data check of the shop's tables: tutorial lists of at least four catalogue items, set ids the
// catalogue has, and chest pools P3 to P7 that each hold an entry.
class ShopTablesCheck {
public:
    static void Check(DataCheckReport& report);
};
