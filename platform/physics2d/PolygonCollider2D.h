#pragma once

#include "platform/physics2d/Collider2D.h"

namespace rs {

// A convex outline of 3 to 8 corners; a concave outline is wrapped in its convex hull.
class PolygonCollider2D : public Collider2D {
    RS_COMPONENT(PolygonCollider2D, Collider2D)
public:
    std::vector<glm::vec2> points;
    RS_FIELDS(RS_F(points))

    bool BuildShapes(const ShapeFrame2D& frame, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace rs
