#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// One lightning strike: hurts what its volume touches during its short life, then goes back to
// the pool.
class SkillLightingObj : public Corvex::Trigger {
    RS_COMPONENT(SkillLightingObj, Corvex::Trigger)
public:
    static constexpr float kLifeTime = 1.5f;

    rs::Ref<rs::GameObject> parrent;  // the object carrying the strike's handler
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine DelayDestroy();
};
