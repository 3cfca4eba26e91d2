#pragma once

// The buff skills' kinds, in the order of their records.
enum class SBuffType {
    Atk = 0,
    BulletSpd = 1,
    Coin = 2,
    Cooldown = 3,
    EffectTime = 4,
    Exp = 5,
    HP = 6,
    HpRegen = 7,
    MoveSpd = 8,
    NefDmg = 9,
    SCritChance = 10,
    Magnet = 11,
};
