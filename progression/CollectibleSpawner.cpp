/*
 * Rolls for pickups, either on its own timer or when another component calls SpawnItem. The timed
 * path also tracks what it spawns, and each tracked pickup's callback removes it from
 * existingItemList, which frees a place under maxItemCount. Cooldowns run down in Update whether
 * or not the timer was started.
 */
#include "progression/CollectibleSpawner.h"

#include <algorithm>

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace Corvex {

RS_REGISTER_COMPONENT(CollectibleSpawner);

void CollectibleSpawner::Awake() {
    if (!spawnArea) {
        ArxArea* own = GetComponent<ArxArea>();
        // TimedRoutine dereferences spawnArea unchecked, so one is added when the object has none.
        spawnArea = own ? own : gameObject()->AddComponent<ArxArea>();
    }
}

void CollectibleSpawner::Start() {
    StartRoutine(FirstFrame());
}

rs::Routine CollectibleSpawner::FirstFrame() {
    // Entries without an item are removed first, since the loop below dereferences each one.
    std::erase_if(spawnItemList, [](const CollectibleSpawnInfo& info) { return !info.item; });
    for (const CollectibleSpawnInfo& info : spawnItemList) {
        ObjectPoolManager::New(info.item->gameObject(), 1);
    }
    if (spawnUponStart) {
        StartSpawn();
    }
    co_return;
}

void CollectibleSpawner::Update() {
    const float dt = rs::Time::deltaTime();
    for (CollectibleSpawnInfo& info : spawnItemList) {
        info.currentCD -= dt;
    }
}

void CollectibleSpawner::StartSpawn() {
    // An inactive object returns before the flag is set, so a later call can still start the
    // timer; a second call after success does nothing.
    if (spawnStarted || !gameObject()->activeInHierarchy()) {
        return;
    }
    spawnStarted = true;
    StartRoutine(TimedRoutine());
}

rs::Routine CollectibleSpawner::TimedRoutine() {
    co_await rs::WaitForSeconds{startDelay};
    while (true) {
        if (Collectible* item = SpawnItem(spawnArea->GetPosition())) {
            Track(item);
        }
        // Waited after failed rolls too, so a miss is not retried at once.
        co_await rs::WaitForSeconds{spawnCD};
    }
}

// A pooled pickup keeps its listeners across reuse, so this spawner's is added only once.
void CollectibleSpawner::Track(Collectible* item) {
    if (called_.insert(item).second) {
        const rs::Ref<CollectibleSpawner> self(this);
        item->SetTriggerCallback([self](Collectible* gone) {
            // The pickup can outlive this spawner, so the reference is tested at the time of the
            // call.
            if (CollectibleSpawner* owner = self.get()) {
                owner->ItemTriggeredCallback(gone);
            }
        });
    }
    existingItemList.emplace_back(item);
}

void CollectibleSpawner::ItemTriggeredCallback(Collectible* item) {
    std::erase_if(existingItemList, [item](const rs::Ref<Collectible>& held) { return held.get() == item; });
}

Collectible* CollectibleSpawner::SpawnItem(const glm::vec3& position) {
    if (static_cast<int>(existingItemList.size()) >= maxItemCount) {
        return nullptr;
    }
    // Each failure raises the odds: with the defaults, three misses give 0.2 + 0.1 * 3 = 0.5.
    if (rs::Random::Value() > spawnChance + failModifier * static_cast<float>(failCount)) {
        failCount += 1;
        return nullptr;
    }
    // Reset once the main roll passes, even if no candidate qualifies below.
    failCount = 0;
    std::vector<CollectibleSpawnInfo*> candidates;
    for (CollectibleSpawnInfo& info : spawnItemList) {
        // Cooldown is tested before the item's own chance is rolled. Those that pass both are then
        // equally likely, whatever their chance values.
        if (info.item && info.currentCD <= 0 && rs::Random::Value() <= info.chance) {
            candidates.push_back(&info);
        }
    }
    if (candidates.empty()) {
        return nullptr;
    }
    CollectibleSpawnInfo* picked =
        candidates[static_cast<size_t>(rs::Random::Range(0, static_cast<int>(candidates.size())))];
    rs::GameObject* object =
        ObjectPoolManager::Spawn(picked->item->gameObject(), position, glm::quat(1, 0, 0, 0), -1);
    // Only the picked entry starts its cooldown; other candidates stay available for the next
    // roll.
    picked->currentCD = picked->cooldown;
    return object ? object->GetComponent<Collectible>() : nullptr;
}

}  // namespace Corvex
