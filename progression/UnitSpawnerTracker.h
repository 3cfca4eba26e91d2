#pragma once

#include <memory>
#include <vector>

namespace Corvex {

class UnitSpawner;

// The registry of live unit spawners that objectives count. Clear gives it a new list object, so
// an objective that shares the old one keeps its own view.
class UnitSpawnerTracker {
public:
    using SpawnerList = std::vector<UnitSpawner*>;

    static void AddSpawner(UnitSpawner* spawner);
    static void RemoveSpawner(UnitSpawner* spawner);
    static int GetSpawnerCount();
    static std::shared_ptr<SpawnerList> GetAllSpawnerList();
    static void ScanForSpawner();
    static void Clear();

private:
    static inline std::shared_ptr<SpawnerList> allSpawnerList = std::make_shared<SpawnerList>();
};

}  // namespace Corvex
