#pragma once

#include "core/services/DataCheckReport.h"

// The rule of the shooting enemies: a unit template that attacks at range names a shot template
// that carries a ShootObject; without one the unit's range attack is switched off at its start.
class EnemyShotCheck {
public:
    static constexpr const char* kFolder = "Prefab_Corvex/Shots/Enemy/";
    static constexpr const char* kRule = "an enemy that attacks at range carries its shot";

    static void Check(DataCheckReport& report);
};
