#pragma once

#include <array>

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// A ring of blades around the tank, shown for the effect time and hidden for the cooldown, over
// and over; more levels bring more blades, a wider ring and a larger damage factor.
class HandlerSkillBlade : public SkillHandler {
    RS_COMPONENT(HandlerSkillBlade, SkillHandler)
public:
    static constexpr int kCombinationPosition = 6;
    static constexpr float kCombinationDamage = 0.5f;

    rs::Ref<rs::GameObject> rootRotate;        // spins by its own looping timeline
    rs::Ref<rs::GameObject> NomalBladePrefab;  // without the combination
    rs::Ref<rs::GameObject> MaxBladePrefab;    // with the combination
    int BladeNumber = 0;
    float BladeDistance = 6;
    float WaitTime = 0;
    float EffectTime = 0;
    bool IsMaxDamage = false;
    RS_FIELDS(RS_F(rootRotate), RS_F(NomalBladePrefab), RS_F(MaxBladePrefab), RS_F(BladeNumber),
              RS_F(BladeDistance), RS_F(WaitTime), RS_F(EffectTime), RS_F(IsMaxDamage))

    // Returns the current blades to the pool and places n fresh ones evenly around the root.
    void InitBlade(int n);
    // One blade's hit; the combination's bonus is taken on the first hit after it is made.
    void ApplyDamage(Corvex::UnitAI* unitAI);

protected:
    void ApplyLevel(int level) override;
    void BeginCycle() override;

private:
    rs::Routine WaitToEndEffect(float time);
    rs::Routine StartEffect(float time);
    void ShowRing(bool shown);
};
