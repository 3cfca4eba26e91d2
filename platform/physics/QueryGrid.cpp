#include "platform/physics/QueryGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/ColliderBinding.h"

namespace rs {

namespace {

// Boxes over more cells than this go to the list every search sees; searches over more look
// through the broadphase instead.
constexpr int kMostCells = 64;
// Cell numbers fit 21 signed bits each in a key.
constexpr float kCellReach = 1 << 20;

// The cell number of a coordinate already scaled to cells; false for NaN and beyond the numbering.
// Rounds down by hand: the library floor is a call per axis, and boxes are placed very often.
bool CellNumber(float scaled, int& cell) {
    if (!(scaled > -kCellReach && scaled < kCellReach)) {
        return false;
    }
    cell = static_cast<int>(scaled);
    if (static_cast<float>(cell) > scaled) {
        --cell;
    }
    return true;
}

int CellCount(const glm::ivec3& first, const glm::ivec3& last) {
    const glm::ivec3 span = last - first + 1;
    return span.x * span.y * span.z;
}

void Unlist(std::vector<ColliderBinding*>& members, const ColliderBinding* member) {
    const auto found = std::find(members.begin(), members.end(), member);
    if (found != members.end()) {
        *found = members.back();
        members.pop_back();
    }
}

}  // namespace

QueryGrid::QueryGrid(float cellSize) : inverseCellSize_(1.0f / cellSize) {}

uint64_t QueryGrid::Key(int x, int y, int z) {
    constexpr uint64_t kBits = (1u << 21) - 1;
    return (static_cast<uint64_t>(x) & kBits) | ((static_cast<uint64_t>(y) & kBits) << 21) |
           ((static_cast<uint64_t>(z) & kBits) << 42);
}

bool QueryGrid::CellsOf(const glm::vec3& low, const glm::vec3& high, glm::ivec3& first,
                        glm::ivec3& last) const {
    for (int axis = 0; axis < 3; ++axis) {
        if (!CellNumber(low[axis] * inverseCellSize_, first[axis]) ||
            !CellNumber(high[axis] * inverseCellSize_, last[axis]) || first[axis] > last[axis]) {
            return false;
        }
    }
    return true;
}

void QueryGrid::Place(ColliderBinding& member, const glm::vec3& low, const glm::vec3& high) {
    Slot& slot = member.gridSlot;
    glm::ivec3 first(0);
    glm::ivec3 last(0);
    const bool large = !CellsOf(low, high, first, last) || CellCount(first, last) > kMostCells;
    const bool sameCells =
        slot.placed && slot.large == large && (large || (first == slot.firstCell && last == slot.lastCell));
    if (!sameCells) {
        Remove(member);
        if (large) {
            large_.push_back(&member);
        } else {
            for (int x = first.x; x <= last.x; ++x) {
                for (int y = first.y; y <= last.y; ++y) {
                    for (int z = first.z; z <= last.z; ++z) {
                        cells_[Key(x, y, z)].push_back(&member);
                    }
                }
            }
        }
        slot.placed = true;
        slot.large = large;
        slot.firstCell = first;
        slot.lastCell = last;
    }
    slot.low = low;
    slot.high = high;
}

void QueryGrid::Remove(ColliderBinding& member) {
    Slot& slot = member.gridSlot;
    if (!slot.placed) {
        return;
    }
    if (slot.large) {
        Unlist(large_, &member);
    } else {
        for (int x = slot.firstCell.x; x <= slot.lastCell.x; ++x) {
            for (int y = slot.firstCell.y; y <= slot.lastCell.y; ++y) {
                for (int z = slot.firstCell.z; z <= slot.lastCell.z; ++z) {
                    const auto cell = cells_.find(Key(x, y, z));
                    if (cell != cells_.end()) {
                        Unlist(cell->second, &member);
                    }
                }
            }
        }
    }
    slot.placed = false;
}

bool QueryGrid::Collect(const glm::vec3& low, const glm::vec3& high, std::vector<ColliderBinding*>& found) {
    glm::ivec3 first(0);
    glm::ivec3 last(0);
    if (!CellsOf(low, high, first, last) || CellCount(first, last) > kMostCells) {
        return false;
    }
    ++mark_;
    for (ColliderBinding* member : large_) {
        Visit(member, low, high, found);
    }
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int z = first.z; z <= last.z; ++z) {
                const auto cell = cells_.find(Key(x, y, z));
                if (cell == cells_.end()) {
                    continue;
                }
                for (ColliderBinding* member : cell->second) {
                    Visit(member, low, high, found);
                }
            }
        }
    }
    return true;
}

void QueryGrid::Visit(ColliderBinding* member, const glm::vec3& low, const glm::vec3& high,
                      std::vector<ColliderBinding*>& found) const {
    Slot& slot = member->gridSlot;
    if (slot.mark == mark_) {
        return;
    }
    slot.mark = mark_;
    if (glm::all(glm::lessThanEqual(slot.low, high)) && glm::all(glm::lessThanEqual(low, slot.high))) {
        found.push_back(member);
    }
}

}  // namespace rs
