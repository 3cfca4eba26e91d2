#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Corvex {

class Unit;

// The live hostile units of the level, in the order they were registered.
class UnitTracker {
public:
    static void AddUnit(Unit* unit);
    static void RemoveUnit(Unit* unit);
    static void Clear();
    static const std::vector<Unit*>& GetAllUnitList();
    static int GetUnitCount();
    // The closest listed unit; the earlier listed one on equal distances; none when empty.
    static Unit* GetNearestUnit(const glm::vec3& position);

private:
    static inline std::vector<Unit*> allUnitList;
};

}  // namespace Corvex
