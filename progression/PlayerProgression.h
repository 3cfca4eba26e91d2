#pragma once

#include <string>

#include "core/framework/hooks/PlayerProgression.h"
#include "platform/runtime/Component.h"
#include "progression/LevelProgressionStats.h"

namespace Corvex {
class UnitPlayer;
}

namespace Corvex_Progression {

// Turns the tank's experience into levels along its curve: each level gained queues one skill pick
// in the run controller, adds the equipment's per-level hit points and coins and grants the level's
// free perks. Level and experience can be kept in the preferences store.
class PlayerProgression : public rs::Component, public Corvex::PlayerProgression {
    RS_COMPONENT(PlayerProgression, rs::Component)
public:
    bool enableLeveling = true;
    bool resetOnStart = true;
    int level = 0;
    int exp = 0;
    bool loadStatsFromDB = true;
    Corvex::LevelProgressionStats stats;
    Corvex::UnitPlayer* player = nullptr;
    RS_FIELDS(RS_F(enableLeveling), RS_F(resetOnStart), RS_F(level), RS_F(exp), RS_F(loadStatsFromDB),
              RS_F(stats))

    void SetPlayer(Corvex::UnitPlayer* owner) override;
    void Init();
    void GainExp(int gain) override;
    void _Reset();

    void Save() override;
    void Load() override;
    void DeleteSave(int playerID) override;

    int GetLevel() const override { return level; }
    int GetLevelCap() const { return stats.levelCap; }
    int GetCurrentExp() const { return exp; }
    int GetPrevLvllUpExp() const;
    int GetCurrentLvllUpExp() const;
    int GetCurrentLvllExp() const { return exp - GetPrevLvllUpExp(); }
    int GetExpToNextLevel() const { return GetCurrentLvllUpExp() - exp; }
    float GetCurrentLevelProgress() const;

    float GetHitPointGain() const override { return stats.hitPointGain * LevelsAboveOne(); }
    float GetHitPointRegenGain() const override { return stats.hitPointRegenGain * LevelsAboveOne(); }
    float GetEnergyGain() const override { return stats.energyGain * LevelsAboveOne(); }
    float GetEnergyRegenGain() const override { return stats.energyRegenGain * LevelsAboveOne(); }
    float GetSpeedMulGain() const override { return stats.speedMulGain * LevelsAboveOne(); }
    float GetDamageMulGain() const override { return stats.dmgMulGain * LevelsAboveOne(); }
    float GetCritChanceMulGain() const override { return stats.critChanceMulGain * LevelsAboveOne(); }
    float GetCritMultiplierMulGain() const override { return stats.critMultiplierMulGain * LevelsAboveOne(); }

    static std::string KeyOf(int playerID, const char* suffix);

protected:
    void Start() override;

private:
    rs::Routine FirstFrame();
    void _LevelUp();
    void GrantFreePerks(int newLevel);
    void ApplyRunControllerSteps();
    // The threshold entry for a level, the last entry past the end of the list.
    int ThresholdAt(int index) const;
    float LevelsAboveOne() const { return static_cast<float>(level - 1); }
};

}  // namespace Corvex_Progression
