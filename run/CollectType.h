#pragma once

// The kinds of in-run pickup.
enum class CollectType {
    Exp = 0,
    Gold = 1,
    Bomb = 2,
    HP = 3,
    Magnet = 4,
    GameSkill = 5,
    Item = 6,
    Gem = 7,
};
