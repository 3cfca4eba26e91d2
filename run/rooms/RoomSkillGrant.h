#pragma once

#include <string_view>

struct GameSkill;

// What a room does with a skill the tank takes or buys: levels or grants it through the skill
// choice event, or pays run coins when the tank can no longer take it.
class RoomSkillGrant {
public:
    static constexpr int kSellCoins = 100;
    static constexpr int kTopLevel = 5;    // a skill above this is at its last level
    static constexpr int kGroupSlots = 4;  // a group holding more than this is full

    // True when the skill was granted or levelled, false when it was sold.
    static bool CheckCollectGameSkill(const GameSkill& skill);
    // Why the skill cannot be taken, or empty when it can.
    static std::string_view SellReason(const GameSkill& skill);
    static void SellForCoins(std::string_view reason);
};
