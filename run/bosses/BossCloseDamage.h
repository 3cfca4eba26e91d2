#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The boss's contact aura: its collider is on 0.25 s and off 0.25 s, and each switch-on hurts a
// tank inside by the boss's range damage. Begins afresh on every hand-out of the boss.
class BossCloseDamage : public rs::Component {
    RS_COMPONENT(BossCloseDamage, rs::Component)
public:
    rs::Ref<rs::GameObject> parrent;
    bool IsEnable = false;
    RS_FIELDS(RS_F(parrent), RS_F(IsEnable))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;

private:
    rs::Routine ResetCol();
};
