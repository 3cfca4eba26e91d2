#pragma once

namespace Corvex {

class Unit;

// Implemented by the framework spawner component (UnitSpawner) that made a unit.
class UnitSpawnerHook {
public:
    virtual ~UnitSpawnerHook() = default;
    virtual void UnitCleared(int waveID) = 0;
    virtual void AddUnitToWave(Unit* unit) = 0;
    virtual void AddUnit(Unit* unit) = 0;
};

}  // namespace Corvex
