/*
 * Declares a rectangular 2D collider that is built as a single polygon.
 */
#pragma once

#include "platform/physics2d/Collider2D.h"

namespace rs {

class BoxCollider2D : public Collider2D {
    RS_COMPONENT(BoxCollider2D, Collider2D)
public:
    // Full width and height before the object's scale, not half extents.
    glm::vec2 size{1.0f};
    RS_FIELDS(RS_F(size))

    bool BuildShapes(const ShapeFrame2D& frame, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace rs
