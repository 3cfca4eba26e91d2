#pragma once

#include <cstdint>

// What a merchant stall sells.
enum class EBlackItemType : int32_t {
    GameSkill = 0,
    Healing = 1,
    KeyChestNomal = 2,
    KeychestGold = 3,
};
