#pragma once

namespace rs {
class Component;
}

namespace Corvex {

class Unit;

// Implemented by the level's objective tracker component (ObjectiveTracker).
class ObjectiveTrackerHook {
public:
    virtual ~ObjectiveTrackerHook() = default;
    virtual void ColletibleCollected(rs::Component* pickup) = 0;
    virtual void SpawnerCleared(rs::Component* spawner) = 0;
    virtual void UnitDestroyed(Unit* unit) = 0;
    virtual void GainScore(int value) = 0;
    virtual void CheckObjectiveComplete() = 0;
};

}  // namespace Corvex
