#pragma once

// What a gate leads into. HealHp, BlackMarket, x3Skill and plinko lead into a room, the others
// into a fight.
enum class ENextWaveType {
    ExtractSkill = 0,
    RandomSkill = 1,
    Gold = 2,
    HealHp = 3,
    BlackMarket = 4,
    Boss = 5,
    x2Boss = 6,
    x3Skill = 7,
    plinko = 8,
};

inline bool LeadsIntoRoom(ENextWaveType kind) {
    return kind == ENextWaveType::HealHp || kind == ENextWaveType::BlackMarket ||
           kind == ENextWaveType::x3Skill || kind == ENextWaveType::plinko;
}
