/*
 * Declares the component that decides when a level is won or lost. Its settings combine: each
 * enabled condition must hold for a win, and an empty list demands nothing. Required amounts and
 * running counters sit in parallel lists tied to their prefabs by index, so those lists must be
 * kept in the same order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/Trigger.h"
#include "core/framework/Unit.h"
#include "core/framework/hooks/ObjectiveTrackerHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "progression/Collectible.h"
#include "progression/UnitSpawner.h"
#include "progression/UnitSpawnerTracker.h"

namespace Corvex {

// The level's objective: a score, pickups and kills by kind, enemies and spawners cleared, and
// optionally the level timer. When its conditions decide it ends the level as won or lost.
class ObjectiveTracker : public rs::Component, public ObjectiveTrackerHook {
    RS_COMPONENT(ObjectiveTracker, rs::Component)
public:
    std::string objectiveName = "Objective";
    // When set, the result is decided only once the level time is up.
    bool waitForTimer = true;
    bool enableScoring = false;
    float targetScore = 0;
    // Latched by GainScore when the total reaches targetScore; ignored while enableScoring is off.
    bool scored = false;
    // When set, the count of units from UnitTracker must reach 0, instead of unitList running
    // empty.
    bool clearAllHostile = true;
    // Particular units to destroy; UnitDestroyed removes them one by one.
    std::vector<rs::Ref<Unit>> unitList;
    std::vector<rs::Ref<Unit>> prefabList;
    // Kills required for the prefab at the same index: 4 at index 1 asks for four kills of
    // prefabList[1].
    std::vector<int> prefabCountList;
    std::vector<int> prefabKillCountList;
    bool clearAllSpawner = true;
    std::vector<rs::Ref<UnitSpawner>> spawnerList;
    // Triggers still to be reached. Emptying the list prompts a check, but the triggers are not a
    // condition of the win test itself.
    std::vector<rs::Ref<Trigger>> triggerList;
    std::vector<rs::Ref<Collectible>> collectibleList;
    std::vector<rs::Ref<Collectible>> colPrefabList;
    // Pickups required for the template at the same index of colPrefabList.
    std::vector<int> colPrefabCountList;
    std::vector<int> colPrefabCollectedCountList;
    bool isComplete = false;
    RS_FIELDS(RS_F(objectiveName), RS_F(waitForTimer), RS_F(enableScoring), RS_F(targetScore), RS_F(scored),
              RS_F(clearAllHostile), RS_F(unitList), RS_F(prefabList), RS_F(prefabCountList),
              RS_F(prefabKillCountList), RS_F(clearAllSpawner), RS_F(spawnerList), RS_F(triggerList),
              RS_F(collectibleList), RS_F(colPrefabList), RS_F(colPrefabCountList),
              RS_F(colPrefabCollectedCountList), RS_F(isComplete))

    bool IsComplete() const { return isComplete; }
    void CheckObjectiveComplete() override;
    void GainScore(int value) override;
    void UnitDestroyed(Unit* unit) override;
    void SpawnerCleared(rs::Component* spawner) override;
    void Triggered(Trigger* trigger);
    void ColletibleCollected(rs::Component* pickup) override;

    // The spawners still to clear: the registry's own list with clearAllSpawner.
    const UnitSpawnerTracker::SpawnerList& Spawners() const { return *spawners_; }

protected:
    void Awake() override;
    void Start() override;

private:
    rs::Routine FirstFrame();
    bool Met() const;

    // Starts as an empty list, so Spawners() has something to refer to before FirstFrame puts the
    // real one in place.
    std::shared_ptr<UnitSpawnerTracker::SpawnerList> spawners_ =
        std::make_shared<UnitSpawnerTracker::SpawnerList>();
};

}  // namespace Corvex
