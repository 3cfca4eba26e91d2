/*
 * Keeps the arena stocked with enemies around the player and counts kills. Each Update drops the
 * units that are gone, then spawns from the listed templates until the active count reaches count.
 * The kill counter runs separately, through an event subscribed while the component is enabled.
 */
#include "app/sandbox/SandboxEnemies.h"

#include <algorithm>
#include <cmath>

#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"

RS_REGISTER_COMPONENT(SandboxEnemies);

namespace {

constexpr const char* kEnemyList = "Prefab_Corvex/Enemies/EnemyList";

}  // namespace

void SandboxEnemies::OnEnable() {
    MyEventManager::EnemyKillEvt.Add(this, [this](Corvex::Unit*) { ++kills; });
}

void SandboxEnemies::OnDisable() {
    MyEventManager::EnemyKillEvt.Remove(this);
}

void SandboxEnemies::Update() {
    // Runs before the count is checked, so places freed since the last frame are refilled in this
    // one.
    ForgetGone();
    const SandboxEnemyList* list = rs::Assets::Load<SandboxEnemyList>(kEnemyList);
    if (!list || list->templates.empty() || !Corvex::GameControl::GetPlayer()) {
        return;
    }
    while (ActiveCount() < count) {
        SpawnOne(list->templates);
    }
}

void SandboxEnemies::ForgetGone() {
    std::erase_if(live_, [](const rs::Ref<Corvex::Unit>& unit) {
        // Inactive objects count as gone too, since a pooled unit can be switched off without
        // being destroyed.
        return !unit || unit->IsDestroyed() || !unit->gameObject()->activeInHierarchy();
    });
}

// Needs a player, which Update has checked. The point lies on a ring around the tank, then each
// axis is clamped: with arenaHalfSize 30, an x of 37 becomes 30.
glm::vec3 SandboxEnemies::SpawnPoint() const {
    const glm::vec3 centre = Corvex::GameControl::GetPlayer()->transform()->position();
    const float angle = rs::Random::Range(0.0f, 360.0f) * rs::Math::kDeg2Rad;
    const float distance = rs::Random::Range(minDistance, maxDistance);
    const float x = std::clamp(centre.x + std::cos(angle) * distance, -arenaHalfSize, arenaHalfSize);
    const float z = std::clamp(centre.z + std::sin(angle) * distance, -arenaHalfSize, arenaHalfSize);
    return {x, 0, z};
}

void SandboxEnemies::SpawnOne(const std::vector<rs::Ref<rs::GameObject>>& templates) {
    // Takes the templates in turn: with three of them the indexes run 0, 1, 2, 0.
    rs::GameObject* enemyTemplate = templates[nextTemplate_ % templates.size()].get();
    ++nextTemplate_;
    rs::GameObject* object =
        enemyTemplate ? ObjectPoolManager::Spawn(enemyTemplate, SpawnPoint(), glm::quat(1, 0, 0, 0))
                      : nullptr;
    Corvex::UnitAI* enemy = object ? object->GetComponent<Corvex::UnitAI>() : nullptr;
    if (!enemy) {
        // The empty entry is removed by ForgetGone on the next Update, which then tries the next
        // template.
        live_.emplace_back(nullptr);  // counted once so a broken template cannot stall the frame
        return;
    }
    // A unit from the pool may carry the state of its previous use, so it is reset and given full
    // hit points before it is tracked.
    enemy->ResetSpawn();
    enemy->resetStop();
    enemy->hitPoint = enemy->GetFullHitPoint();
    live_.emplace_back(enemy);
}
