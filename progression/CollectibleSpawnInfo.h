#pragma once

#include "platform/runtime/Fields.h"
#include "platform/runtime/Ref.h"
#include "progression/Collectible.h"

namespace Corvex {

// One candidate of a pickup spawner: its own chance and cooldown.
class CollectibleSpawnInfo {
    RS_RECORD(CollectibleSpawnInfo)
public:
    rs::Ref<Collectible> item;
    float chance = 0.5f;
    float cooldown = 10;
    float currentCD = 0;  // counts down each frame and may go below 0
    RS_FIELDS(RS_F(item), RS_F(chance), RS_F(cooldown), RS_F(currentCD))
};

}  // namespace Corvex
