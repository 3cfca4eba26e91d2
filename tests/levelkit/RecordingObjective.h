/*
 * Takes the place of a real objective when assigned to battle->objective: it keeps the reported
 * pointers and ignores deaths, score and completion checks.
 */
#pragma once

#include <vector>

#include "core/framework/hooks/ObjectiveTrackerHook.h"
#include "platform/runtime/Component.h"

namespace levelkit_test {

// Records what the battle state passes to its objective.
class RecordingObjective : public rs::Component, public Corvex::ObjectiveTrackerHook {
    RS_COMPONENT(RecordingObjective, rs::Component)
public:
    // Entries stay in call order and duplicates are kept, so a spawner reported twice would show
    // up as two.
    std::vector<rs::Component*> spawnersCleared;
    std::vector<rs::Component*> pickups;
    void ColletibleCollected(rs::Component* pickup) override { pickups.push_back(pickup); }
    void SpawnerCleared(rs::Component* spawner) override { spawnersCleared.push_back(spawner); }
    void UnitDestroyed(Corvex::Unit* /*unit*/) override {}
    void GainScore(int /*value*/) override {}
    void CheckObjectiveComplete() override {}
};

}  // namespace levelkit_test
