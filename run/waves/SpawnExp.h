#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/framework/hooks/ExpOrbSpawnerHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// Drops experience orbs where enemies die. A drop close to an orb already down is added to that
// orb instead, so a crowd of kills in one place does not flood the arena with orb objects; the
// merge radius widens as the ground fills.
class SpawnExp : public rs::Component, public Corvex::ExpOrbSpawnerHook {
    RS_COMPONENT(SpawnExp, rs::Component)
public:
    static inline rs::Ref<SpawnExp> _instance;

    std::vector<rs::Ref<rs::GameObject>> ListExp;  // orbs dropped by kills and still down, in drop order
    RS_FIELDS()

    bool Exists() const override { return true; }
    void AddExp(rs::GameObject* dropObject, const glm::vec3& position) override;
    // The magnet takes a collected orb off the list before it returns it to the pool.
    void RemoveExp(const rs::GameObject* orb);

    // How close a drop must come to an orb to join it, with count orbs down; 0 is no merging.
    static float MergeRadius(size_t count);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Adds the drop to the first orb within radius, dropping entries whose orb is gone; true when merged.
    bool MergeIntoNearby(const glm::vec3& position, float radius);
};
