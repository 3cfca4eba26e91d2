/*
 * Joins consecutive points with two-sided Box2D segments, leaving the path open, so four distinct
 * points give three segments. Segments gather in a local list first, so a failure halfway leaves
 * the caller's list as it was.
 */
#include "platform/physics2d/EdgeCollider2D.h"

#include <box2d/b2_edge_shape.h>

#include <cmath>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(EdgeCollider2D);

bool EdgeCollider2D::BuildShapes(const ShapeFrame2D& frame,
                                 std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    std::vector<std::unique_ptr<b2Shape>> segments;
    for (size_t i = 1; i < points.size(); ++i) {
        const glm::vec2 from = frame.Point(offset + points[i - 1]);
        const glm::vec2 to = frame.Point(offset + points[i]);
        // One test covers four coordinates, because a NaN or an infinity in any of them carries
        // through the sum.
        if (!std::isfinite(from.x + from.y + to.x + to.y)) {
            return false;
        }
        if (glm::distance(from, to) <= b2_linearSlop) {
            continue;  // a repeated point adds no segment
        }
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
        segments.push_back(std::move(edge));
    }
    // Reached with nothing when there are fewer than two points or they all coincide.
    if (segments.empty()) {
        return false;
    }
    for (auto& segment : segments) {
        shapes.push_back(std::move(segment));
    }
    return true;
}

void EdgeCollider2D::AppendShapeKey(std::vector<float>& key) const {
    Collider2D::AppendShapeKey(key);
    // The count tells how many coordinate pairs follow, so adding or removing a point changes the
    // key.
    key.push_back(static_cast<float>(points.size()));
    for (const glm::vec2& p : points) {
        key.insert(key.end(), {p.x, p.y});
    }
}

}  // namespace rs
