/*
 * Measures the mask's extent on screen; without a RectTransform the result is a default rectangle.
 */
#include "platform/ui/RectMask.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(RectMask);

UiRect RectMask::ScreenRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) {
        return {};
    }
    // Inverted start values let the first corner set both bounds; scanning all corners also covers
    // a rotated element.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2& corner : rect->ScreenCorners()) {
        lo = glm::min(lo, corner);
        hi = glm::max(hi, corner);
    }
    return {lo, hi - lo};
}

}  // namespace rs
