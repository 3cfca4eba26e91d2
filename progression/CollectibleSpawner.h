#pragma once

#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/ArxArea.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "progression/CollectibleSpawnInfo.h"

namespace Corvex {

// Places pickups on a timer: each roll succeeds more often after failures, then picks one of the
// candidates that pass their own chance and are off cooldown.
class CollectibleSpawner : public rs::Component {
    RS_COMPONENT(CollectibleSpawner, rs::Component)
public:
    bool spawnUponStart = true;
    bool spawnStarted = false;
    rs::Ref<ArxArea> spawnArea;
    float startDelay = 5;
    float spawnCD = 10;
    int maxItemCount = 1;
    std::vector<rs::Ref<Collectible>> existingItemList;
    float spawnChance = 0.2f;
    float failModifier = 0.1f;
    int failCount = 0;
    std::vector<CollectibleSpawnInfo> spawnItemList;
    RS_FIELDS(RS_F(spawnUponStart), RS_F(spawnStarted), RS_F(spawnArea), RS_F(startDelay), RS_F(spawnCD),
              RS_F(maxItemCount), RS_F(existingItemList), RS_F(spawnChance), RS_F(failModifier),
              RS_F(failCount), RS_F(spawnItemList))

    void StartSpawn();
    Collectible* SpawnItem(const glm::vec3& position);
    void ItemTriggeredCallback(Collectible* item);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    rs::Routine FirstFrame();
    rs::Routine TimedRoutine();
    void Track(Collectible* item);

    std::unordered_set<const Collectible*> called_;  // pickups that carry this spawner's callback
};

}  // namespace Corvex
