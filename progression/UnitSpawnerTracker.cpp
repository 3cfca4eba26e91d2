/*
 * Keeps one shared list of spawner pointers for the whole program. Adding and removing edit the
 * current list object in place, so holders of the pointer from GetAllSpawnerList see those
 * changes, while a scan or a clear swaps in a new object and leaves earlier holders with the old
 * one. A hook object installed at static initialisation lets code that knows only
 * SpawnerRegistryHook reach Clear.
 */
#include "progression/UnitSpawnerTracker.h"

#include <algorithm>

#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/SpawnerRegistryHook.h"
#include "platform/runtime/World.h"
#include "progression/UnitSpawner.h"

namespace Corvex {

namespace {

// Lets the battle state empty the registry without knowing it.
class TrackerRegistryHook : public SpawnerRegistryHook {
public:
    TrackerRegistryHook() { HookSlot<SpawnerRegistryHook>::Install(this); }
    ~TrackerRegistryHook() override { HookSlot<SpawnerRegistryHook>::Uninstall(this); }
    void Clear() override { UnitSpawnerTracker::Clear(); }
};

const TrackerRegistryHook kRegistryHook;

}  // namespace

void UnitSpawnerTracker::AddSpawner(UnitSpawner* spawner) {
    // A spawner already listed, for example by an earlier scan, is not added again, so the count
    // stays right.
    if (std::find(allSpawnerList->begin(), allSpawnerList->end(), spawner) == allSpawnerList->end()) {
        allSpawnerList->push_back(spawner);
    }
}

void UnitSpawnerTracker::RemoveSpawner(UnitSpawner* spawner) {
    std::erase(*allSpawnerList, spawner);
}

int UnitSpawnerTracker::GetSpawnerCount() {
    return static_cast<int>(allSpawnerList->size());
}

std::shared_ptr<UnitSpawnerTracker::SpawnerList> UnitSpawnerTracker::GetAllSpawnerList() {
    return allSpawnerList;
}

void UnitSpawnerTracker::ScanForSpawner() {
    allSpawnerList = std::make_shared<SpawnerList>(rs::FindObjectsOfType<UnitSpawner>());
}

void UnitSpawnerTracker::Clear() {
    allSpawnerList = std::make_shared<SpawnerList>();
}

}  // namespace Corvex
