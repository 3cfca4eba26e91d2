#pragma once

#include "core/services/DataCheckReport.h"

// The item screens' terms ("localisation/items.csv"): every ability id of the catalogue and of
// the ability list has its "ItemAbility_NN" text, and the rarity and label terms exist.
class ItemDataCheck {
public:
    static constexpr const char* kTerms = "localisation/items.csv";
    static constexpr const char* kAbilityPrefix = "ItemAbility_";

    static void CheckTerms(DataCheckReport& report);
};
