/*
 * Keeps one process-wide list of raw unit pointers and answers count and nearest-unit queries by
 * walking it. The list owns nothing, so a unit must leave it through RemoveUnit or Clear before it
 * is destroyed.
 */
#include "core/framework/UnitTracker.h"

#include <algorithm>

#include "core/framework/Unit.h"
#include "platform/runtime/Transform.h"

namespace Corvex {

void UnitTracker::AddUnit(Unit* unit) {
    if (unit && std::find(allUnitList.begin(), allUnitList.end(), unit) == allUnitList.end()) {
        allUnitList.push_back(unit);
    }
}

void UnitTracker::RemoveUnit(Unit* unit) {
    const auto found = std::find(allUnitList.begin(), allUnitList.end(), unit);
    if (found != allUnitList.end()) {
        allUnitList.erase(found);
    }
}

void UnitTracker::Clear() {
    allUnitList.clear();
}

const std::vector<Unit*>& UnitTracker::GetAllUnitList() {
    return allUnitList;
}

int UnitTracker::GetUnitCount() {
    return static_cast<int>(allUnitList.size());
}

// Squared distances rank units the same way without a square root: offsets (3,0,4) and (0,0,6)
// compare as 25 and 36.
Unit* UnitTracker::GetNearestUnit(const glm::vec3& position) {
    Unit* nearest = nullptr;
    float nearestDistance2 = 0;
    for (Unit* unit : allUnitList) {
        const glm::vec3 offset = unit->transform()->position() - position;
        const float distance2 = glm::dot(offset, offset);
        if (!nearest || distance2 < nearestDistance2) {
            nearest = unit;
            nearestDistance2 = distance2;
        }
    }
    return nearest;
}

}  // namespace Corvex
