#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/TextAnchor.h"

namespace rs {

class RectTransform;

struct RectOffset {
    RS_RECORD(RectOffset)
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    RS_FIELDS(RS_F(left), RS_F(right), RS_F(top), RS_F(bottom))
};

// Places the active children of its element; the canvas runs it on every layout pass.
class LayoutGroup : public Component {
    RS_ABSTRACT_COMPONENT(LayoutGroup, Component)
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    RS_FIELDS(RS_F(padding), RS_F(childAlignment))

    virtual void Arrange() = 0;
    // Size the element needs to hold its children.
    virtual glm::vec2 PreferredSize() const = 0;

protected:
    std::vector<RectTransform*> LaidOutChildren() const;
    glm::vec2 InnerSize() const;
    // Moves a child's top-left corner to a point measured from the inner top-left, y down.
    static void PlaceTopLeft(RectTransform& child, const glm::vec2& offset, const glm::vec2& size);
    // Leftover space distributed by the alignment along one axis (0 x, 1 y).
    float AlignmentShift(float leftover, int axis) const;
};

}  // namespace rs
