#pragma once

#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/Ref.h"
#include "progression/CollectibleSpawner.h"

namespace Corvex {

// Starts the listed pickup spawners when the player tank reaches it.
class TriggerPlayer_CollectibleSpawner : public Trigger {
    RS_COMPONENT(TriggerPlayer_CollectibleSpawner, Trigger)
public:
    std::vector<rs::Ref<CollectibleSpawner>> spawnerList;
    RS_FIELDS(RS_F(spawnerList))

    std::string GetEditorDescription() const override;
    void OnTriggerEnter(rs::Collider& other) override;
};

}  // namespace Corvex
