/*
 * Gives concrete groups the shared steps of a layout: choosing the children, measuring the space
 * inside the padding, shifting for alignment and placing each child.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/runtime/Transform.h"
#include "platform/ui/RectTransform.h"

namespace rs {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (const Transform* child : transform()->children()) {
        GameObject* object = child->gameObject();
        // Children that are switched off or have no RectTransform take up no space.
        if (RectTransform* rect = object->GetComponent<RectTransform>(); rect && object->activeSelf()) {
            out.push_back(rect);
        }
    }
    return out;
}

glm::vec2 LayoutGroup::InnerSize() const {
    const RectTransform* own = GetComponent<RectTransform>();
    const glm::vec2 size = own ? own->rect().size : glm::vec2(0.0f);
    return size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::PlaceTopLeft(RectTransform& child, const glm::vec2& offset, const glm::vec2& size) {
    // Anchors and size must be set first, since SetAnchoredPosition computes the local position
    // from the anchors.
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    // Offset (10, 20), size (100, 50) and a centred pivot give (60, -45).
    child.SetAnchoredPosition(
        {offset.x + child.pivot.x * size.x, -(offset.y + (1 - child.pivot.y) * size.y)});
}

float LayoutGroup::AlignmentShift(float leftover, int axis) const {
    const int index = static_cast<int>(childAlignment);
    // The index is read as a 3 by 3 grid: index 5 with 40 left over shifts x by 40 and y by 20.
    const int step = axis == 0 ? index % 3 : index / 3;
    return leftover * 0.5f * static_cast<float>(step);
}

}  // namespace rs
