#pragma once

class DataCheckReport;

// Checks the shipped perk database: unique ids, known types, prerequisites, weapons and abilities
// that exist, and costs and limits that can be met.
class PerkDataCheck {
public:
    static void Check(DataCheckReport& report);
};
