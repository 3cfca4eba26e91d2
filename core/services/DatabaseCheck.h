#pragma once

#include "core/services/DataCheckReport.h"

// The rules of the shooter framework's databases: the weapon list holds templates with a Weapon,
// the effect list holds the temporary-weapon marker once, and every armour type has a modifier for
// each damage type; abilities that shoot name their shot and their effects exist.
class DatabaseCheck {
public:
    static void CheckWeapons(DataCheckReport& report);
    static void CheckEffects(DataCheckReport& report);
    static void CheckDamageTable(DataCheckReport& report);
    static void CheckAbilities(DataCheckReport& report);
};
