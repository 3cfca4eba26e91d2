/*
 * Lays children out in a single run along the axis the subclass names. Arrange takes the total
 * from PreferredSize to find the leftover space, then walks the children with a running offset.
 * Both use the same child list and spacing, so a change to one must be matched in the other.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace rs {

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) {
        return;
    }
    const int axis = mainAxis();
    const int cross = 1 - axis;
    const glm::vec2 inner = InnerSize();
    // PreferredSize includes the padding but InnerSize does not, so it is taken off again.
    const glm::vec2 needed =
        PreferredSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
    // Two children of 30 with spacing 10 need 70; in 100 of inner space, centring starts them 15
    // further along.
    float along = (axis == 0 ? padding.left : padding.top) + AlignmentShift(inner[axis] - needed[axis], axis);
    for (RectTransform* child : children) {
        glm::vec2 size = child->size();
        if (controlCrossSize) {
            size[cross] = inner[cross];
        }
        glm::vec2 offset;
        offset[axis] = along;
        offset[cross] =
            (cross == 0 ? padding.left : padding.top) + AlignmentShift(inner[cross] - size[cross], cross);
        PlaceTopLeft(*child, offset, size);
        along += size[axis] + spacing;
    }
}

glm::vec2 LinearLayoutGroup::PreferredSize() const {
    const int axis = mainAxis();
    const int cross = 1 - axis;
    glm::vec2 total(0.0f);
    const std::vector<RectTransform*> children = LaidOutChildren();
    for (const RectTransform* child : children) {
        const glm::vec2 size = child->size();
        total[axis] += size[axis];
        total[cross] = std::max(total[cross], size[cross]);
    }
    // The check also keeps the unsigned size() - 1 from wrapping around on an empty list.
    if (!children.empty()) {
        total[axis] += spacing * static_cast<float>(children.size() - 1);
    }
    return total + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace rs
