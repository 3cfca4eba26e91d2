#pragma once

#include <vector>

#include "core/framework/Unit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/Ref.h"

// The enemy templates the Sandbox draws from ("Prefab_Corvex/Enemies/EnemyList").
class SandboxEnemyList {
    RS_RECORD(SandboxEnemyList)
public:
    std::vector<rs::Ref<rs::GameObject>> templates;
    RS_FIELDS(RS_F(templates))
};

// Keeps a fixed number of enemies in play around the tank: each one that dies or leaves is
// replaced by a pooled one from the enemy templates, out of the tank's reach at first.
class SandboxEnemies : public rs::Component {
    RS_COMPONENT(SandboxEnemies, rs::Component)
public:
    int count = 24;
    float minDistance = 14;
    float maxDistance = 22;
    float arenaHalfSize = 22;
    int kills = 0;
    RS_FIELDS(RS_F(count), RS_F(minDistance), RS_F(maxDistance), RS_F(arenaHalfSize))

    int ActiveCount() const { return static_cast<int>(live_.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ForgetGone();
    void SpawnOne(const std::vector<rs::Ref<rs::GameObject>>& templates);
    glm::vec3 SpawnPoint() const;

    std::vector<rs::Ref<Corvex::Unit>> live_;
    size_t nextTemplate_ = 0;
};
