#pragma once

#include <vector>

#include "platform/runtime/Fields.h"
#include "progression/PerkUnlockingAtLevel.h"

namespace Corvex {

// A level curve: the cumulative experience thresholds, what each level above 1 adds to the tank's
// stats, and the perks granted free at given levels.
class LevelProgressionStats {
    RS_RECORD(LevelProgressionStats)
public:
    int levelCap = 50;
    float hitPointGain = 5;
    float hitPointRegenGain = 0;
    float energyGain = 1;
    float energyRegenGain = 0;
    float speedMulGain = 0;
    float dmgMulGain = 0.1f;
    float critChanceMulGain = 0;
    float critMultiplierMulGain = 0;
    int perkCurrencyGain = 1;
    bool sumRecursively = true;
    float expTHM = 1.5f;
    int expTHC = 10;
    bool sumRecursively_Cached = true;
    float expTHM_Cached = 0;
    int expTHC_Cached = 0;
    std::vector<int> expThresholdList;
    std::vector<PerkUnlockingAtLevel> perkUnlockingAtLevelList;
    RS_FIELDS(RS_F(levelCap), RS_F(hitPointGain), RS_F(hitPointRegenGain), RS_F(energyGain),
              RS_F(energyRegenGain), RS_F(speedMulGain), RS_F(dmgMulGain), RS_F(critChanceMulGain),
              RS_F(critMultiplierMulGain), RS_F(perkCurrencyGain), RS_F(sumRecursively), RS_F(expTHM),
              RS_F(expTHC), RS_F(sumRecursively_Cached), RS_F(expTHM_Cached), RS_F(expTHC_Cached),
              RS_F(expThresholdList), RS_F(perkUnlockingAtLevelList))

    // Regenerates the thresholds from the generator settings unless they hold levelCap entries.
    void VerifyExpList();
    // The curve, gains and free perks; the generator settings keep their defaults.
    LevelProgressionStats Clone() const;
    // Orders the free perks by ascending level; entries of one level keep their order.
    void RearrangePerkUnlockingList();

    // levelCap entries from 0: each i × slope + constant, rounded halves to even, summed or not.
    static std::vector<int> GenerateExpTH(bool sumRecursively, float expTHM, float expTHC, int levelCap);
};

}  // namespace Corvex
