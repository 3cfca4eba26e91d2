#pragma once

#include <vector>

#include "platform/runtime/Fields.h"

namespace Corvex {

// The perks granted free when the tank reaches one level.
class PerkUnlockingAtLevel {
    RS_RECORD(PerkUnlockingAtLevel)
public:
    int level = 1;
    std::vector<int> perkIDList;
    RS_FIELDS(RS_F(level), RS_F(perkIDList))

    PerkUnlockingAtLevel() = default;
    explicit PerkUnlockingAtLevel(int lvl) : level(lvl) {}

    PerkUnlockingAtLevel Clone() const { return *this; }
};

}  // namespace Corvex
