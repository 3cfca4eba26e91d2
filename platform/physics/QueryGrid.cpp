/*
 * Sorts collider boxes into uniform cells so a small box search looks only at members filed
 * nearby. Place lists a member in each cell its box covers, or in the large list, and records that
 * range in the member's gridSlot; Remove walks the recorded range, so the slot must stay as Place
 * left it. A cell's index into cells_ comes from a flat window near the origin and from a hash
 * table farther out. Collect stamps members with a fresh mark, so one listed in several cells is
 * tested once per search.
 */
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
// No cell has this key: it needs a number beyond 21 bits on every axis.
constexpr uint64_t kNoKey = ~uint64_t{0};
// Must be a power of two: SlotOf and the probe loops wrap with size - 1 as a bit mask, and
// doubling in GrowTable keeps that true.
constexpr size_t kFirstTableSize = 64;
// The window spans 32 x 8 x 32 cells centred on the origin.
constexpr int kWindowHalfXZ = 16;
constexpr int kWindowHalfY = 4;
// 32 * 8 * 32 = 8192 entries. At the default cell size of 4 they reach from -64 to 64 in x and z
// and from -16 to 16 in y.
constexpr int kWindowCells = (2 * kWindowHalfXZ) * (2 * kWindowHalfY) * (2 * kWindowHalfXZ);

// The cell number of a coordinate already scaled to cells; false for NaN and beyond the numbering.
// Rounds down by hand: the library floor is a call per axis, and boxes are placed very often.
bool CellNumber(float scaled, int& cell) {
    // Written as a negated range test because NaN fails every comparison and so ends up here too;
    // it also keeps the cast below within int.
    if (!(scaled > -kCellReach && scaled < kCellReach)) {
        return false;
    }
    // The cast truncates toward zero, so negative fractions need a step down: -0.5 becomes 0,
    // which is greater than -0.5, and ends as -1.
    cell = static_cast<int>(scaled);
    if (static_cast<float>(cell) > scaled) {
        --cell;
    }
    return true;
}

// Both ends are inclusive: first (0,0,0) and last (1,0,2) give 2 * 1 * 3 = 6.
int CellCount(const glm::ivec3& first, const glm::ivec3& last) {
    const glm::ivec3 span = last - first + 1;
    return span.x * span.y * span.z;
}

// Fills the gap with the last member, so the order within a list is not kept. An absent member
// changes nothing.
void Unlist(std::vector<ColliderBinding*>& members, const ColliderBinding* member) {
    const auto found = std::find(members.begin(), members.end(), member);
    if (found != members.end()) {
        *found = members.back();
        members.pop_back();
    }
}

}  // namespace

QueryGrid::QueryGrid(float cellSize)
    : inverseCellSize_(1.0f / cellSize),
      window_(kWindowCells, 0),
      tableKeys_(kFirstTableSize, kNoKey),
      tableCells_(kFirstTableSize, 0) {}

int QueryGrid::WindowIndex(int x, int y, int z) {
    // Negative offsets wrap to huge unsigned values, so one comparison per axis rejects both
    // sides: x = -17 gives -1, which wraps far above 32.
    const auto wx = static_cast<unsigned>(x + kWindowHalfXZ);
    const auto wy = static_cast<unsigned>(y + kWindowHalfY);
    const auto wz = static_cast<unsigned>(z + kWindowHalfXZ);
    if (wx >= 2 * kWindowHalfXZ || wy >= 2 * kWindowHalfY || wz >= 2 * kWindowHalfXZ) {
        return -1;
    }
    // Cell (0,0,0) becomes (16 * 8 + 4) * 32 + 16 = 4240; the last cell of the window becomes
    // 8191.
    return static_cast<int>((wx * (2 * kWindowHalfY) + wy) * (2 * kWindowHalfXZ) + wz);
}

std::vector<ColliderBinding*>* QueryGrid::FindCell(int x, int y, int z) {
    const int inWindow = WindowIndex(x, y, z);
    if (inWindow < 0) {
        return FindFarCell(Key(x, y, z));
    }
    const uint32_t listed = window_[static_cast<size_t>(inWindow)];
    return listed != 0 ? &cells_[listed - 1] : nullptr;
}

// Finds the cell's list or creates an empty one. Use the reference at once: the next new cell may
// reallocate cells_ and leave it dangling.
std::vector<ColliderBinding*>& QueryGrid::CellAt(int x, int y, int z) {
    if (std::vector<ColliderBinding*>* cell = FindCell(x, y, z)) {
        return *cell;
    }
    // The index is recorded before the list is appended: with 5 lists present, the window stores 6
    // and the table stores 5.
    const int inWindow = WindowIndex(x, y, z);
    if (inWindow >= 0) {
        window_[static_cast<size_t>(inWindow)] = static_cast<uint32_t>(cells_.size() + 1);
    } else {
        tableCells_[AddFarCell(Key(x, y, z))] = static_cast<uint32_t>(cells_.size());
    }
    return cells_.emplace_back();
}

size_t QueryGrid::SlotOf(uint64_t key) const {
    // Neighbouring cells differ in low bits only: a multiplicative mix spreads them over the table.
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (tableKeys_.size() - 1);
}

// Probing ends at the key or at the first empty slot. An empty slot exists because AddFarCell
// keeps the table at most half full, and keys are never deleted, so no gap can cut a probe chain.
std::vector<ColliderBinding*>* QueryGrid::FindFarCell(uint64_t key) {
    const size_t wrap = tableKeys_.size() - 1;
    for (size_t slot = SlotOf(key);; slot = (slot + 1) & wrap) {
        if (tableKeys_[slot] == key) {
            return &cells_[tableCells_[slot]];
        }
        if (tableKeys_[slot] == kNoKey) {
            return nullptr;
        }
    }
}

// The key must not be in the table yet, which CellAt checks first. With 64 slots, the 33rd key
// makes the table grow to 128.
uint32_t QueryGrid::AddFarCell(uint64_t key) {
    if ((farCells_ + 1) * 2 > tableKeys_.size()) {
        GrowTable();
    }
    ++farCells_;
    const size_t wrap = tableKeys_.size() - 1;
    // Computed after any growth, since the slot depends on the table size.
    size_t slot = SlotOf(key);
    while (tableKeys_[slot] != kNoKey) {
        slot = (slot + 1) & wrap;
    }
    tableKeys_[slot] = key;
    return static_cast<uint32_t>(slot);
}

// Slots depend on the table size, so each key is probed afresh. The cell indices move along
// unchanged and cells_ is not touched.
void QueryGrid::GrowTable() {
    const std::vector<uint64_t> keys = std::move(tableKeys_);
    const std::vector<uint32_t> indices = std::move(tableCells_);
    tableKeys_.assign(keys.size() * 2, kNoKey);
    tableCells_.assign(keys.size() * 2, 0);
    const size_t wrap = tableKeys_.size() - 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == kNoKey) {
            continue;
        }
        size_t slot = SlotOf(keys[i]);
        while (tableKeys_[slot] != kNoKey) {
            slot = (slot + 1) & wrap;
        }
        tableKeys_[slot] = keys[i];
        tableCells_[slot] = indices[i];
    }
}

uint64_t QueryGrid::Key(int x, int y, int z) {
    constexpr uint64_t kBits = (1u << 21) - 1;
    // Masking keeps the two's complement low bits, so -1 is stored as 2097151 and stays distinct
    // from every valid positive number. Bit 63 stays clear, so no key equals kNoKey.
    return (static_cast<uint64_t>(x) & kBits) | ((static_cast<uint64_t>(y) & kBits) << 21) |
           ((static_cast<uint64_t>(z) & kBits) << 42);
}

// With cells of size 4, a box from -1 to 5 on an axis covers cells -1 to 1. An inverted box is
// refused; on false the outputs may be partly written.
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
    // A member that moves within the same cells, or stays large, skips all list edits and only
    // gets its new box.
    const bool sameCells =
        slot.placed && slot.large == large && (large || (first == slot.firstCell && last == slot.lastCell));
    if (!sameCells) {
        // Must run before the slot is overwritten, because it reads the old range to find the
        // lists holding the member.
        Remove(member);
        if (large) {
            large_.push_back(&member);
        } else {
            for (int x = first.x; x <= last.x; ++x) {
                for (int y = first.y; y <= last.y; ++y) {
                    for (int z = first.z; z <= last.z; ++z) {
                        CellAt(x, y, z).push_back(&member);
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
                    if (std::vector<ColliderBinding*>* cell = FindCell(x, y, z)) {
                        Unlist(*cell, &member);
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
    // Advanced before the first visit, so a new slot's mark of 0 never looks already seen.
    ++mark_;
    for (ColliderBinding* member : large_) {
        Visit(member, low, high, found);
    }
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int z = first.z; z <= last.z; ++z) {
                if (const std::vector<ColliderBinding*>* cell = FindCell(x, y, z)) {
                    for (ColliderBinding* member : *cell) {
                        Visit(member, low, high, found);
                    }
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
    // Marked before the box test, so a member that misses is not tested again from its other
    // cells.
    slot.mark = mark_;
    if (glm::all(glm::lessThanEqual(slot.low, high)) && glm::all(glm::lessThanEqual(low, slot.high))) {
        found.push_back(member);
    }
}

}  // namespace rs
