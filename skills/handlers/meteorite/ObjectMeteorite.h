#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// One falling meteor: its timeline shows the impact effect and volume when it lands; the meteor
// hides its volume shortly after and goes back to the pool.
class ObjectMeteorite : public rs::Component {
    RS_COMPONENT(ObjectMeteorite, rs::Component)
public:
    static constexpr float kTriggerTime = 0.3f;
    static constexpr float kUnspawnTime = 1;

    rs::Ref<rs::GameObject> Firefx;
    rs::Ref<rs::GameObject> hitFx;
    rs::Ref<rs::GameObject> triggerEffect;  // the impact volume
    float DisableTime = 0.3f;
    RS_FIELDS(RS_F(Firefx), RS_F(hitFx), RS_F(triggerEffect), RS_F(DisableTime))

    // Starts the clean-up at once.
    void SetDisableTrigger();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine WaitDisable();
    rs::Routine DisableTrigger();
    rs::Routine Unspawnfx();
};
