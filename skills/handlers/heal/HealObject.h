#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"
#include "skills/handlers/heal/HandlerSkillHeal.h"

// The healing zone's volume: registers the tank every 0.6 s by switching its capsule every 0.3 s,
// and shows its hint while the zone rests between waves. It never hurts anything.
class HealObject : public Corvex::Trigger {
    RS_COMPONENT(HealObject, Corvex::Trigger)
public:
    static constexpr float kRearmPeriod = 0.3f;

    rs::Ref<HandlerSkillHeal> _Parrent;
    rs::Ref<rs::GameObject> StopHintObj;
    RS_FIELDS(RS_F(_Parrent), RS_F(StopHintObj))

    void startSpawn();
    void StopSpawn();
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    rs::Routine ReSetCollider();
};
