#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Deals flat damage to every enemy that enters.
class TriggerDamageEnemy : public Trigger {
    RS_COMPONENT(TriggerDamageEnemy, Trigger)
public:
    float DamageAi = 5;
    int HitNumber = 0;
    int MaxHit = 2;
    RS_FIELDS(RS_F(DamageAi), RS_F(HitNumber), RS_F(MaxHit))

    std::string GetEditorDescription() const override;
    void ResetHit() { HitNumber = 0; }
    // Given true, removes the object the trigger is mounted on (its parent), when it has one.
    void DestroyAffterTrigger(bool destroy);
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
