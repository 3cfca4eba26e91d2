#pragma once

#include <glm/glm.hpp>

namespace rs {
class GameObject;
}

namespace Corvex {

// The run's experience-orb spawner (SpawnExp). Without one nothing drops.
class ExpOrbSpawnerHook {
public:
    virtual ~ExpOrbSpawnerHook() = default;
    virtual bool Exists() const { return false; }
    virtual void AddExp(rs::GameObject* /*orbTemplate*/, const glm::vec3& /*position*/) {}
};

}  // namespace Corvex
