#pragma once

#include "platform/runtime/Ref.h"
#include "skills/SkillHandler.h"

// Puts the emoji car on the field at level 1; it runs into enemies for the rest of the run, and
// levels enlarge its body. With its combination a ring of six saws bursts out of the car.
class HandlerSkillEmoji : public SkillHandler {
    RS_COMPONENT(HandlerSkillEmoji, SkillHandler)
public:
    static constexpr int kCombinationPosition = 7;
    static constexpr float kFirstCheck = 5;  // seconds from enabling to the first combination check
    static constexpr float kCheckPeriod = 4;
    static constexpr int kRingSaws = 6;
    static constexpr float kRingStep = 60;

    rs::Ref<rs::GameObject> EmojiObj;       // the car; its first child is the body the levels scale
    rs::Ref<rs::GameObject> SawTrapPrefab;  // the saw carrier of the ring
    float RotNumber = 0;                    // yaw of the next saw, degrees; grows without wrapping
    RS_FIELDS(RS_F(EmojiObj), RS_F(SawTrapPrefab), RS_F(RotNumber))

    // Fires one ring of saws from the car's body.
    void swawnFc();
    rs::Transform* CarBody() const;

protected:
    void ApplyLevel(int level) override;
    void OnHandlerEnable() override;

private:
    rs::Routine CombineCheck();
    void ShowCar();
};
