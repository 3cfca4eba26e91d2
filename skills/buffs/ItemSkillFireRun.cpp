/*
 * Spawns unrotated pooled boxes at two points in an endless routine started once.
 */
#include "skills/buffs/ItemSkillFireRun.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ItemSkillFireRun);

void ItemSkillFireRun::Start() {
    StartRoutine(LayBoxes());
}

rs::Routine ItemSkillFireRun::LayBoxes() {
    while (true) {
        // The wait comes first, so nothing is laid until 0.3 s in. A missing point or template
        // skips only that box.
        co_await rs::WaitForSeconds{kLayPeriod};
        LayAt(PosCol1);
        LayAt(PosCol2);
    }
}

void ItemSkillFireRun::LayAt(const rs::Ref<rs::Transform>& point) const {
    if (ColliderBox && point) {
        ObjectPoolManager::Spawn(ColliderBox.get(), point->position(), glm::quat(1, 0, 0, 0));
    }
}
