/*
 * Builds and maintains a level curve whose thresholds are either authored or generated from a
 * slope and a constant. VerifyExpList compares only the entry count with levelCap, so authored
 * values of the right length stay untouched.
 */
#include "progression/LevelProgressionStats.h"

#include <algorithm>

#include "platform/runtime/MathUtil.h"

namespace Corvex {

void LevelProgressionStats::VerifyExpList() {
    if (static_cast<int>(expThresholdList.size()) != levelCap) {
        expThresholdList = GenerateExpTH(sumRecursively, expTHM, static_cast<float>(expTHC), levelCap);
    }
}

LevelProgressionStats LevelProgressionStats::Clone() const {
    // The generator settings are not copied, so the copy relies on its copied thresholds;
    // regenerating them there would use the default slope and constant.
    LevelProgressionStats copy;
    copy.levelCap = levelCap;
    copy.hitPointGain = hitPointGain;
    copy.hitPointRegenGain = hitPointRegenGain;
    copy.energyGain = energyGain;
    copy.energyRegenGain = energyRegenGain;
    copy.speedMulGain = speedMulGain;
    copy.dmgMulGain = dmgMulGain;
    copy.critChanceMulGain = critChanceMulGain;
    copy.critMultiplierMulGain = critMultiplierMulGain;
    copy.perkCurrencyGain = perkCurrencyGain;
    copy.expThresholdList = expThresholdList;
    for (const PerkUnlockingAtLevel& unlock : perkUnlockingAtLevelList) {
        copy.perkUnlockingAtLevelList.push_back(unlock.Clone());
    }
    return copy;
}

void LevelProgressionStats::RearrangePerkUnlockingList() {
    // The stable sort is what keeps several entries for one level in their listed order.
    std::stable_sort(
        perkUnlockingAtLevelList.begin(), perkUnlockingAtLevelList.end(),
        [](const PerkUnlockingAtLevel& a, const PerkUnlockingAtLevel& b) { return a.level < b.level; });
}

std::vector<int> LevelProgressionStats::GenerateExpTH(bool sumRecursively, float expTHM, float expTHC,
                                                      int levelCap) {
    std::vector<int> list{0};
    int sum = 0;
    for (int i = 0; i < levelCap - 1; ++i) {
        // With slope 1.5 and constant 10 the steps are 10, 12 (from 11.5), 13 and 14 (from 14.5).
        // Summed, five levels give 0, 10, 22, 35, 49; unsummed, they give 0, 10, 12, 13, 14.
        const float value = static_cast<float>(i) * expTHM + expTHC;
        const int step = rs::Math::RoundToInt(value);
        sum = sumRecursively ? sum + step : step;
        list.push_back(sum);
    }
    return list;
}

}  // namespace Corvex
