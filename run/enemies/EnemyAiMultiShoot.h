#pragma once

#include "platform/runtime/Component.h"

// A burst shooter: the unit may fire for ShootTime, then holds fire for 5 s, over and over.
// Every hand-out starts with a firing window.
class EnemyAiMultiShoot : public rs::Component {
    RS_COMPONENT(EnemyAiMultiShoot, rs::Component)
public:
    float ShootTime = 1;
    RS_FIELDS(RS_F(ShootTime))

    rs::RoutineHandle myShootCoroutine;
    rs::RoutineHandle myResetCoroutine;

protected:
    void OnEnable() override;

private:
    rs::Routine SHootRoutime();
    rs::Routine ResetCooldown();
    void SetShootReady(bool ready) const;
};
