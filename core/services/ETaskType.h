#pragma once

// The task counters every subsystem raises through MyUserData::AddTaskExp and SetTaskExp.
enum class ETaskType {
    KillEnemy = 0,
    CritTime = 1,
    CollectCoin = 2,
    BossKill = 3,
    CombineSkill = 4,
    LevelUp = 5,
    Win = 6,
    Lose = 7,
    OpenChestTime = 8,
    GreatNum = 9,
    EpicNum = 10,
    LegendNum = 11,
    mythicNum = 12,
    DivineNum = 13,
    PurchaseTime = 14,
    ViewAds = 15,
    TotalItem = 16,
    ItemMerge = 17,
    chapterGoal = 18,
    maxlevelItem = 19,
};
