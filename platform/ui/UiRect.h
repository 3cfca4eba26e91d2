/*
 * Rectangle arithmetic with y growing upwards from the lower-left corner.
 */
#pragma once

#include <glm/glm.hpp>

namespace rs {

// An axis-aligned rectangle given by its lower-left corner and its size.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    bool operator==(const UiRect&) const = default;
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    // All four edges count as inside, so a point on a border shared by two rectangles is in both.
    bool Contains(const glm::vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    // Rectangles that do not meet give a zero size, never a negative one.
    UiRect Intersect(const UiRect& other) const {
        const glm::vec2 lo = glm::max(min, other.min);
        const glm::vec2 hi = glm::min(max(), other.max());
        return {lo, glm::max(hi - lo, glm::vec2(0.0f))};
    }
};

}  // namespace rs
