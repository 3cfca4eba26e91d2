#pragma once

#include "core/framework/ArxArea.h"
#include "core/framework/Unit.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// One group of a wave: count units of one template, one every interval, after a start delay.
class SubWave {
    RS_RECORD(SubWave)
public:
    int count = 5;
    rs::Ref<Unit> unitPrefab;
    float startDelay = 0;
    float interval = 1;
    rs::Ref<ArxArea> spawnArea;  // none: the spawner's first area
    RS_FIELDS(RS_F(count), RS_F(unitPrefab), RS_F(startDelay), RS_F(interval), RS_F(spawnArea))
};

}  // namespace Corvex
