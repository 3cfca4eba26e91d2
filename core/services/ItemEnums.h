#pragma once

// The kinds an equipment item is made of. Values are stored as numbers, so they never change.

enum class EItemRarity { NOMAL = 0, GOOD = 1, EPIC = 2, LEGENDARY = 3, MYTHIC = 4, DIVINE = 5 };

// One item of each type can be equipped; each type is upgraded with the EtagResource of the same value.
enum class EItemType { Weapon = 0, Core = 1, Gear = 2, Shield = 3, Energy = 4, Accelerator = 5 };

// The stat an item raises.
enum class EAttibute { Hp = 0, Att = 1, AttSpeed = 2, MSpeed = 3 };

// The weapon a Weapon item gives the tank; AllWeapons holds it at the value minus 1.
enum class EWeaponType {
    None = 0,
    Cannon = 1,
    MachineGun = 2,
    HellFire = 3,
    LaserBeam = 4,
    DragonFire = 5,
    IceCannon = 6,
    MultiMissile = 7,
};

enum class EGameSkillType { Weapon = 0, ActiveSkill = 1, BuffSkill = 2, ItemSkill = 3 };

// The equipment ability kinds; the run keeps one total per kind.
enum class EItemSkill {
    ATKBUFF = 0,
    HPBUFF = 1,
    MOVEBUFF = 2,
    CRITBUFF = 3,
    ATTACKSPEED = 4,
    COOLDOWN = 5,
    CRITCHANCEBUFF = 6,
    INSTANCEKILL = 7,
    EXPBUFF = 8,
    COINBUFF = 9,
    REVIAL1 = 10,
    STARTSHIELDBUFF = 11,
    FIRERUN1 = 12,
    REROOL1 = 13,
    BOSSREGEN20 = 14,
    POISON1 = 15,
    LIGHTING1 = 16,
    IMORTAL1 = 17,
    HPLOWDMG10 = 18,
    FULLHPDMG10 = 19,
    EXPLOSIONAOE = 20,
    HEALONHIT = 21,
    BOSSTIMEDMG = 22,
    SHOCKWAY10S = 23,
    SUMMONEACH30S = 24,
    HEAL100KIll10 = 25,
    DMG200KILL3MAX30 = 26,
    EXPLOTIONDEAD = 27,
    STARTEXP = 28,
    CHANCEX2COIN = 29,
    ADDCOINBYLEVEL = 30,
    HPBYLV = 31,
    ATKBYLV = 32,
};
