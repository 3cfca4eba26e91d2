#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace rs {

class ColliderBinding;

// Coarse uniform cells over the boxes of the switched-on colliders, for the many short queries of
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
    // The cells a box covers; false when it is not finite or lies beyond the cell numbering.
    bool CellsOf(const glm::vec3& low, const glm::vec3& high, glm::ivec3& first, glm::ivec3& last) const;
    void Visit(ColliderBinding* member, const glm::vec3& low, const glm::vec3& high,
               std::vector<ColliderBinding*>& found) const;

    float inverseCellSize_;
    uint64_t mark_ = 0;
    std::unordered_map<uint64_t, std::vector<ColliderBinding*>> cells_;
    std::vector<ColliderBinding*> large_;
};

}  // namespace rs
