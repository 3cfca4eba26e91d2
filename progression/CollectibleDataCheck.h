#pragma once

class DataCheckReport;

// Checks the shipped pickup database: every entry a pickup template with a unique id, a known kind,
// and abilities and effects that exist.
class CollectibleDataCheck {
public:
    static void Check(DataCheckReport& report);
};
