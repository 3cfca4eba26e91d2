#pragma once

#include "core/framework/UnitAI.h"
#include "core/framework/UnitAnimation.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A sprinter: TimeChange at its normal speed, then TimeRun faster by AddSpeedMul, walk animation
// sped up alike. Every hand-out starts again from the normal speed.
class UnitAiSpeedChange : public rs::Component {
    RS_COMPONENT(UnitAiSpeedChange, rs::Component)
public:
    float MainSpeed = 0;
    float AddSpeedMul = 0;
    float TimeChange = 2;
    float TimeRun = 0.7f;
    rs::Ref<Corvex::UnitAI> _unitAi;
    rs::Ref<Corvex::UnitAnimation> _unitAnim;
    float MainSpeedAnim = 0;
    RS_FIELDS(RS_F(MainSpeed), RS_F(AddSpeedMul), RS_F(TimeChange), RS_F(TimeRun), RS_F(_unitAi),
              RS_F(_unitAnim), RS_F(MainSpeedAnim))

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    rs::Routine SpeedChange();
    rs::Routine SetNomalSpeed(float seconds);
    void SetSpeeds(float factor) const;

    // The normal speeds are taken on the first frame; later lives reuse them.
    bool normalTaken_ = false;
};
