#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace rs {

class ColliderBinding;

// Coarse uniform cells over the boxes of the listed colliders (switched-off ones still waiting in
// the broadphase included: searches filter what they find), for the many short queries of
// a frame: a short sweep looks into a few cells instead of walking the broadphase trees. Boxes
// spanning many cells are kept in one list that every search looks at.
class QueryGrid {
public:
    // A member's place in the grid; each member keeps its own.
    struct Slot {
        glm::vec3 low{0.0f};
        glm::vec3 high{0.0f};
        glm::ivec3 firstCell{0};
        glm::ivec3 lastCell{0};
        bool placed = false;
        bool large = false;
        uint64_t mark = 0;  // the last search that met it, so it is found once
    };

    explicit QueryGrid(float cellSize = 4.0f);

    // Puts the member's box in the grid, or moves it there.
    void Place(ColliderBinding& member, const glm::vec3& low, const glm::vec3& high);
    void Remove(ColliderBinding& member);
    // Appends every member whose box touches [low, high]. False (and nothing found) when the box
    // reaches over too many cells for the grid to be the quicker search.
    bool Collect(const glm::vec3& low, const glm::vec3& high, std::vector<ColliderBinding*>& found);

private:
    static uint64_t Key(int x, int y, int z);
    // The members listed in a cell; none when no box was ever filed there.
    std::vector<ColliderBinding*>* FindCell(int x, int y, int z);
    std::vector<ColliderBinding*>& CellAt(int x, int y, int z);
    // The cell's entry in the window of cells round the origin, or -1 outside it.
    static int WindowIndex(int x, int y, int z);
    std::vector<ColliderBinding*>* FindFarCell(uint64_t key);
    // The table slot taken by a new key.
    uint32_t AddFarCell(uint64_t key);
    size_t SlotOf(uint64_t key) const;
    void GrowTable();
    // The cells a box covers; false when it is not finite or lies beyond the cell numbering.
    bool CellsOf(const glm::vec3& low, const glm::vec3& high, glm::ivec3& first, glm::ivec3& last) const;
    void Visit(ColliderBinding* member, const glm::vec3& low, const glm::vec3& high,
               std::vector<ColliderBinding*>& found) const;

    float inverseCellSize_;
    uint64_t mark_ = 0;
    // Cells are looked up many times a frame and never dropped. Those round the origin are found
    // by their place in a window (list number + 1, 0 for none); the rest through an open-addressed
    // table of keys (linear probing) pointing into the cell lists.
    std::vector<uint32_t> window_;
    std::vector<uint64_t> tableKeys_;
    std::vector<uint32_t> tableCells_;
    size_t farCells_ = 0;
    std::vector<std::vector<ColliderBinding*>> cells_;
    std::vector<ColliderBinding*> large_;
};

}  // namespace rs
