#pragma once

#include "platform/physics2d/Collider2D.h"

namespace rs {

// A line through its points, solid from both sides.
class EdgeCollider2D : public Collider2D {
    RS_COMPONENT(EdgeCollider2D, Collider2D)
public:
    std::vector<glm::vec2> points;
    RS_FIELDS(RS_F(points))

    bool BuildShapes(const ShapeFrame2D& frame, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace rs
