#pragma once

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// One beam blade for the run, turning with the tank: lit for the effect time and dark for the
// cooldown, over and over; levels lengthen it, and the combination adds a sonic wave every 4 s.
class HandlerSkillLaserBlade : public SkillHandler {
    RS_COMPONENT(HandlerSkillLaserBlade, SkillHandler)
public:
    static constexpr int kCombinationPosition = 11;
    static constexpr float kPlaceDelay = 0.3f;
    static constexpr float kSonicEvery = 4;
    static constexpr float kSonicLasts = 0.8f;

    rs::Ref<rs::GameObject> LaserBladePrefab;  // carries the LaserbladeObject
    rs::Ref<rs::GameObject> SonicWaveObject;   // the placed blade's sonic wave
    float ScaleBlade = 1;                      // the beam's length factor
    rs::Ref<rs::GameObject> Clone;             // the placed blade
    bool IsSpawnSonic = false;
    RS_FIELDS(RS_F(LaserBladePrefab), RS_F(SonicWaveObject), RS_F(ScaleBlade), RS_F(Clone),
              RS_F(IsSpawnSonic))

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine StartEffect();
    rs::Routine ActiveSkill(float time);
    rs::Routine DeactiveSkill(float time);
    rs::Routine SpawnSonicWave();
    rs::Routine DisableSonic();
    void ReadTiming();
    void SonicBurst();
    class LaserbladeObject* Blade() const;
};
