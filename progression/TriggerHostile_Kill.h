#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// Deals flat damage to every enemy that enters and pays score for each entry.
class TriggerHostile_Kill : public Trigger {
    RS_COMPONENT(TriggerHostile_Kill, Trigger)
public:
    int scoreGain = 1;
    float DamageAi = 5;
    RS_FIELDS(RS_F(scoreGain), RS_F(DamageAi))

    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
