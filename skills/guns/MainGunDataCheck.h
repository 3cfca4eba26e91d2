#pragma once

class DataCheckReport;
struct MyGameData;

// The rules the main guns' data must keep: each gun record carries a template with its handler,
// each family's weapon is ready again before its gun's shortest interval and never waits on its
// clip (a refused shot is lost), and every tank model has a muzzle to fire from.
class MainGunDataCheck {
public:
    static constexpr const char* kGunFolder = "Prefab_Corvex/Guns/";
    static constexpr float kTreeStep = 0.01f;  // attack speed a skill-tree level adds

    // The largest attack speed the equipment and the skill tree can give a run.
    static float MaxAttackSpeed(const MyGameData& data);
    static void Check(DataCheckReport& report);
};
