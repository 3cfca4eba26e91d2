/*
 * Follows the progress of a level and ends it through GameControl. Events for score, destroyed
 * units, cleared spawners and reached triggers update lists and counters, then call
 * CheckObjectiveComplete when their own part looks finished. That method judges the whole
 * objective afresh, so the order of the events does not matter. FirstFrame has to prepare the
 * spawner list, the kill counters and the trigger callbacks before those events can be counted
 * properly.
 */
#include "progression/ObjectiveTracker.h"

#include <algorithm>

#include "core/framework/GameControl.h"
#include "core/framework/UnitTracker.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(ObjectiveTracker);

void ObjectiveTracker::Awake() {
    // One counter per entry of colPrefabList, matched by index; assign also discards counts stored
    // earlier.
    colPrefabCollectedCountList.assign(colPrefabList.size(), 0);
}

void ObjectiveTracker::Start() {
    StartRoutine(FirstFrame());
}

rs::Routine ObjectiveTracker::FirstFrame() {
    // Empty references go first: a null unit would never be reported destroyed and would keep
    // unitList from emptying.
    std::erase_if(unitList, [](const rs::Ref<Unit>& unit) { return !unit; });
    std::erase_if(spawnerList, [](const rs::Ref<UnitSpawner>& spawner) { return !spawner; });
    if (clearAllSpawner) {
        spawners_ = UnitSpawnerTracker::GetAllSpawnerList();  // shared: it shrinks as spawners clear
    } else {
        spawners_ = std::make_shared<UnitSpawnerTracker::SpawnerList>();
        for (const rs::Ref<UnitSpawner>& spawner : spawnerList) {
            spawners_->push_back(spawner.get());
        }
    }
    // UnitDestroyed indexes these counters by position in prefabList, so each prefab needs its
    // zero.
    prefabKillCountList.insert(prefabKillCountList.end(), prefabList.size(), 0);
    // The callback holds a reference to the tracker and checks it on each call, instead of relying
    // on a raw this pointer.
    const rs::Ref<ObjectiveTracker> self(this);
    for (const rs::Ref<Trigger>& trigger : triggerList) {
        if (trigger) {
            trigger->SetTriggerCallback([self](Trigger* reached) {
                if (ObjectiveTracker* owner = self.get()) {
                    owner->Triggered(reached);
                }
            });
        }
    }
    // There is nothing to wait for; co_return is what makes this function a coroutine.
    co_return;
}

// Covers score, counted pickups and kills, and listed pickups; units and spawners are judged by
// the caller. A missing counter reads as 0, so a required count of 3 with no counter is unmet,
// while a required 0 passes.
bool ObjectiveTracker::Met() const {
    bool met = !enableScoring || scored;
    for (size_t i = 0; i < colPrefabCountList.size(); ++i) {
        const int collected = i < colPrefabCollectedCountList.size() ? colPrefabCollectedCountList[i] : 0;
        met = met && collected >= colPrefabCountList[i];
    }
    for (size_t i = 0; i < prefabCountList.size(); ++i) {
        const int kills = i < prefabKillCountList.size() ? prefabKillCountList[i] : 0;
        met = met && kills >= prefabCountList[i];
    }
    return met && collectibleList.empty();
}

void ObjectiveTracker::CheckObjectiveComplete() {
    const bool timesUp = GameControl::TimesUp();
    // With waitForTimer even a finished objective stays open until time is up. Without it a win
    // ends the level at once, and an unmet objective ends it as lost only when time runs out.
    if (waitForTimer && !timesUp) {
        return;
    }
    const int hostiles = clearAllHostile ? UnitTracker::GetUnitCount() : static_cast<int>(unitList.size());
    const int spawners =
        clearAllSpawner ? UnitSpawnerTracker::GetSpawnerCount() : static_cast<int>(spawners_->size());
    const bool won = Met() && hostiles == 0 && spawners == 0;
    if (!timesUp && !won) {
        return;
    }
    isComplete = true;
    GameControl::GameOver(won);
}

void ObjectiveTracker::GainScore(int /*value*/) {
    // The total is read from GameControl, not from the passed value. Once reached, scored stays
    // set, so a later drop in score does not undo it.
    if (enableScoring && !scored && static_cast<float>(GameControl::GetScore()) >= targetScore) {
        scored = true;
        CheckObjectiveComplete();
    }
}

void ObjectiveTracker::UnitDestroyed(Unit* unit) {
    if (!unit) {
        return;
    }
    std::erase_if(unitList, [unit](const rs::Ref<Unit>& listed) { return listed.get() == unit; });
    for (size_t i = 0; i < prefabList.size(); ++i) {
        if (prefabList[i] && prefabList[i]->prefabID == unit->prefabID) {
            prefabKillCountList[i] += 1;
            // A kill counts for the first matching prefab only, even if the list names that
            // prefabID twice.
            break;
        }
    }
    if (unitList.empty()) {
        CheckObjectiveComplete();
    }
}

void ObjectiveTracker::SpawnerCleared(rs::Component* spawner) {
    if (!spawner) {
        return;
    }
    // With clearAllSpawner this is the registry's shared list, so the removal shows there too; a
    // spawner already gone from it is simply not found.
    std::erase(*spawners_, static_cast<UnitSpawner*>(dynamic_cast<UnitSpawner*>(spawner)));
    if (spawners_->empty()) {
        CheckObjectiveComplete();
    }
}

void ObjectiveTracker::Triggered(Trigger* trigger) {
    if (!trigger) {
        return;
    }
    std::erase_if(triggerList, [trigger](const rs::Ref<Trigger>& listed) { return listed.get() == trigger; });
    if (triggerList.empty()) {
        CheckObjectiveComplete();
    }
}

void ObjectiveTracker::ColletibleCollected(rs::Component* pickup) {
    auto* item = dynamic_cast<Collectible*>(pickup);
    if (!item) {
        return;
    }
    // Placed pickups are matched by object, whereas the counters below match by ID, so one pickup
    // can serve both conditions.
    std::erase_if(collectibleList,
                  [item](const rs::Ref<Collectible>& listed) { return listed.get() == item; });
    for (size_t i = 0; i < colPrefabList.size(); ++i) {
        if (colPrefabList[i] && colPrefabList[i]->ID == item->ID) {
            colPrefabCollectedCountList[i] += 1;
            break;
        }
    }
}

}  // namespace Corvex
