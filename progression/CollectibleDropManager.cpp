/*
 * Connects unit deaths to the pickup spawner on the same object through the DropManagerHook slot.
 */
#include "progression/CollectibleDropManager.h"

#include "core/framework/hooks/HookSlot.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(CollectibleDropManager);

void CollectibleDropManager::Awake() {
    instance = this;
    spawner = GetComponent<CollectibleSpawner>();
    if (spawner) {
        // Must happen before the spawner's Start, which reads this flag to decide whether to begin
        // timed rolls.
        spawner->spawnUponStart = false;
    }
    HookSlot<DropManagerHook>::Install(this);
}

void CollectibleDropManager::OnDestroy() {
    HookSlot<DropManagerHook>::Uninstall(this);
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void CollectibleDropManager::UnitDestroyed(const glm::vec3& position) {
    if (spawner) {
        // The result is not tracked, so these drops do not count towards maxItemCount.
        spawner->SpawnItem(position);
    }
}

}  // namespace Corvex
