#pragma once

#include <glm/glm.hpp>

namespace rs {
class GameObject;
}

// One summons of a boss: the minion template, where, and the hit points and damage each gets.
struct BossChildRequest {
    rs::GameObject* _unitPrefab = nullptr;
    glm::vec3 _Pos{0.0f};
    float Hp = 0;
    float Damage = 0;
};

// What a summoning boss needs of the wave director: place count minions around the request's
// position and count them into the current wave. The director installs itself in the slot
// (Corvex::HookSlot<BossEnemySpawner>); without one a summons does nothing.
class BossEnemySpawner {
public:
    virtual ~BossEnemySpawner() = default;
    virtual void BossEnemySpawn(const BossChildRequest& /*request*/, int /*count*/) {}
};
