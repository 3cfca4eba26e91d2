#pragma once

// The kind of run the menu asks for. Stored as numbers, so the values never change.
enum class MyPlayMode {
    NomalMode = 0,  // a campaign chapter
    Challenge1Mode = 1,
    Challenge2Mode = 2,
    GoldMinerMode = 3,
    DuelMode = 4,
    BossMode = 5,
    TowerMode = 6,
    eventNoel = 7,  // the seasonal event
};
