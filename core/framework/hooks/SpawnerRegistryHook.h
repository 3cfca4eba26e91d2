#pragma once

namespace Corvex {

// The framework spawner registry (UnitSpawnerTracker), emptied with the unit registry.
class SpawnerRegistryHook {
public:
    virtual ~SpawnerRegistryHook() = default;
    virtual void Clear() {}
};

}  // namespace Corvex
