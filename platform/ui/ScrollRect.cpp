/*
 * Scrolls a content element behind a view by changing its anchored position. Dragging, the wheel,
 * normalized positions and ScrollIntoView each work out a shift, hand it to MoveContent and then
 * call Clamp to pull the content back to the view's edges. Clamp moves through MoveContent as
 * well, so one request can raise onValueChanged twice.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <array>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(ScrollRect);

RectTransform* ScrollRect::View() const {
    // Without a separate viewport, the element's own rectangle is the view.
    return viewport ? viewport.get() : GetComponent<RectTransform>();
}

void ScrollRect::RefreshLayout() const {
    // Content added this frame has not been laid out yet.
    if (Canvas* canvas = GetComponentInParent<Canvas>(); canvas && canvas->screenSize().x > 0) {
        canvas->UpdateLayout(canvas->screenSize());
    }
}

// The box is in the units of the content's parent and is compared directly with the view's
// rectangle, so the content is expected directly under the view. Scale is included, rotation is
// not.
UiRect ScrollRect::ContentBox() const {
    const RectTransform* c = content.get();
    if (!c) {
        return {};
    }
    const glm::vec2 scale(c->transform()->localScale());
    const UiRect own = c->rect();
    return {glm::vec2(c->transform()->localPosition()) + own.min * scale, own.size * scale};
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* view = View();
    if (!view || !content) {
        return glm::vec2(0.0f);
    }
    const UiRect viewBox = view->rect();
    const UiRect box = ContentBox();
    glm::vec2 out(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = box.size[a] - viewBox.size[a];
        // 0 is left or bottom, 1 is right or top. For a view from -50 to 50 and content from -250
        // to 50, this gives 200 / 200 = 1, the top. Content that fits reports the top left, where
        // Clamp puts it.
        out[a] = range > 0 ? std::clamp((viewBox.min[a] - box.min[a]) / range, 0.0f, 1.0f)
                           : (a == 1 ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    // Must come before the boxes are read, or the range would be worked out from old sizes.
    RefreshLayout();
    const RectTransform* view = View();
    if (!view || !content) {
        return;
    }
    const UiRect viewBox = view->rect();
    const UiRect box = ContentBox();
    glm::vec2 delta(0.0f);
    for (int a = 0; a < 2; ++a) {
        const float range = std::max(0.0f, box.size[a] - viewBox.size[a]);
        // Inverse of normalizedPosition: view minimum -50, range 200 and position 0.5 put the
        // content's minimum at -150.
        const float wantedMin = viewBox.min[a] - std::clamp(position[a], 0.0f, 1.0f) * range;
        delta[a] = wantedMin - box.min[a];
    }
    MoveContent(delta);
    Clamp();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({normalizedPosition().x, value});
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, normalizedPosition().y});
}

namespace {

// How far a span must move to lie inside the view's span; keepHigh picks which end of a span
// larger than the view stays visible.
float ShiftInto(float low, float high, float viewLow, float viewHigh, bool keepHigh) {
    if (high - low > viewHigh - viewLow) {
        return keepHigh ? viewHigh - high : viewLow - low;
    }
    // For a view from 0 to 100, a span from 120 to 150 moves by -50 and ends at the view's edge.
    if (high > viewHigh) {
        return viewHigh - high;
    }
    if (low < viewLow) {
        return viewLow - low;
    }
    return 0.0f;
}

}  // namespace

void ScrollRect::ScrollIntoView(const RectTransform& target) {
    const RectTransform* view = View();
    // Moving the content can only bring its own descendants into view.
    if (!view || !content || !target.transform()->IsChildOf(content->transform())) {
        return;
    }
    const std::array<glm::vec2, 4> part = target.ScreenCorners();
    const std::array<glm::vec2, 4> window = view->ScreenCorners();
    glm::vec2 shift(0.0f);
    if (vertical) {
        // Corner 0 is the lower left and corner 2 the upper right. A target taller than the view
        // shows its top.
        shift.y = ShiftInto(part[0].y, part[2].y, window[0].y, window[2].y, true);
    }
    if (horizontal) {
        shift.x = ShiftInto(part[0].x, part[2].x, window[0].x, window[2].x, false);
    }
    glm::vec2 from;
    glm::vec2 to;
    // The shift is in pixels but the content moves in view units, so two points are converted and
    // subtracted: at scale 2, 50 pixels become 25 units.
    if (shift == glm::vec2(0.0f) || !view->ScreenToLocal(window[0], from) ||
        !view->ScreenToLocal(window[0] + shift, to)) {
        return;
    }
    MoveContent(to - from);
    Clamp();
}

void ScrollRect::MoveContent(const glm::vec2& delta) {
    RectTransform* c = content.get();
    // A zero shift raises no event, which also keeps Clamp quiet when nothing needs correcting.
    if (!c || delta == glm::vec2(0.0f)) {
        return;
    }
    c->SetAnchoredPosition(c->anchoredPosition() + delta);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::Clamp() {
    const RectTransform* view = View();
    if (!view || !content) {
        return;
    }
    const UiRect viewBox = view->rect();
    // Read after the caller's move, so the correction applies to the new position.
    const UiRect box = ContentBox();
    glm::vec2 delta(0.0f);
    for (int a = 0; a < 2; ++a) {
        if (box.size[a] <= viewBox.size[a]) {
            // Short content sits at the top (vertical) or the left (horizontal).
            delta[a] = a == 1 ? viewBox.max()[a] - box.max()[a] : viewBox.min[a] - box.min[a];
        } else if (box.min[a] > viewBox.min[a]) {
            // Closes a gap at the low edge: content from 20 to 320 in a view from 0 to 100 moves
            // by -20.
            delta[a] = viewBox.min[a] - box.min[a];
        } else if (box.max()[a] < viewBox.max()[a]) {
            delta[a] = viewBox.max()[a] - box.max()[a];
        }
    }
    // Clamp leaves an axis that may not scroll where it is.
    if (!horizontal) {
        delta.x = 0;
    }
    if (!vertical) {
        delta.y = 0;
    }
    MoveContent(delta);
}

// Only converts the point and does not test whether it lies inside, so a drag goes on when the
// pointer leaves the view. False means there is no view or it is collapsed.
bool ScrollRect::PointerInView(const glm::vec2& screen, glm::vec2& local) const {
    const RectTransform* view = View();
    return view && view->ScreenToLocal(screen, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    glm::vec2 local;
    // From where the finger went down, so the travel before the drag started is not lost.
    if (!content || !PointerInView(data.pressPosition, local)) {
        return;
    }
    dragging_ = true;
    dragStartPointer_ = local;
    dragStartContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    glm::vec2 local;
    if (!dragging_ || !content || !PointerInView(data.position, local)) {
        return;
    }
    // Measured from the start of the drag rather than added step by step, so travel cut off by
    // Clamp does not build up as an offset between pointer and content.
    glm::vec2 wanted = dragStartContent_ + (local - dragStartPointer_);
    const glm::vec2 current = content->anchoredPosition();
    if (!horizontal) {
        wanted.x = current.x;
    }
    if (!vertical) {
        wanted.y = current.y;
    }
    MoveContent(wanted - current);
    Clamp();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    glm::vec2 delta = data.scrollDelta * scrollSensitivity;
    // Turning the wheel away from the user shows what is above: the content moves down.
    delta.y = -delta.y;
    // A horizontal-only list scrolls with the ordinary wheel: a scroll of (0, 1) at sensitivity 10
    // becomes (10, 0), undoing the sign change above.
    if (!vertical) {
        delta.x += -delta.y;
        delta.y = 0;
    }
    if (!horizontal) {
        delta.x = 0;
    }
    MoveContent(delta);
    Clamp();
}

}  // namespace rs
