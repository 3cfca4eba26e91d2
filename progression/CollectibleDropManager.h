#pragma once

#include <glm/glm.hpp>

#include "core/framework/hooks/DropManagerHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "progression/CollectibleSpawner.h"

namespace Corvex {

// The scene's drop table: where an enemy that uses it dies, the pickup spawner on this object rolls
// once. That spawner never rolls on its own timer.
class CollectibleDropManager : public rs::Component, public DropManagerHook {
    RS_COMPONENT(CollectibleDropManager, rs::Component)
public:
    static inline rs::Ref<CollectibleDropManager> instance;
    rs::Ref<CollectibleSpawner> spawner;
    RS_FIELDS(RS_F(spawner))

    static CollectibleDropManager* GetInstance() { return instance.get(); }
    void UnitDestroyed(const glm::vec3& position) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Corvex
