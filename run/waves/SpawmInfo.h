#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Fields.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "run/waves/ESpawnType.h"

// One spawn request: which enemy, where (an offset from the tank until it fires), how strong and when.
struct SpawmInfo {
    RS_RECORD(SpawmInfo)
    rs::Ref<rs::GameObject> _unitPrefab;
    glm::vec3 _Pos{0.0f};
    float Hp = 1000;
    float Damage = 22;
    float DelaySpawn = 1;  // seconds from planning to firing
    ::ESpawnType ESpawnType = ::ESpawnType::RandomCircle;
    RS_FIELDS(RS_F(_unitPrefab), RS_F(_Pos), RS_F(Hp), RS_F(Damage), RS_F(DelaySpawn), RS_F(ESpawnType))
};
