/*
 * Maps a value range onto a track and back. A press or drag becomes a point local to the track,
 * then a fraction of its length, then a value through SetNormalizedValue and SetValue. SetValue
 * limits and stores the value, redraws, and raises the event last, so listeners find the fill and
 * handle already moved.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(Slider);

void Slider::Awake() {
    Selectable::Awake();
    // The stored value is itself a field and may lie outside the range; this corrects it without
    // raising the event.
    SetValue(value_, false);
    UpdateVisuals();
}

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::SetValue(float value, bool notify) {
    // std::clamp requires ordered bounds, while minValue may be the larger of the two.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    float next = std::clamp(value, lo, hi);
    if (wholeNumbers) {
        next = std::round(next);
    }
    const bool changed = next != value_;
    value_ = next;
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Raise(value_);
    }
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero. A swapped range works because both differences turn
    // negative: min 10, max 0, value 4 gives -6 / -10 = 0.6.
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized, bool notify) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f), notify);
}

RectTransform* Slider::Track() const {
    // The parent serves as the track because UpdateVisuals places both parts by anchors, which are
    // fractions of the parent.
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (RectTransform* rect = part.get(); rect && rect->parentRect()) {
            return rect->parentRect();
        }
    }
    return GetComponent<RectTransform>();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        if (reversed()) {
            // A reversed fill grows from the far end: n = 0.25 spans 0.75 to 1.
            lo[a] = 1 - n;
        } else {
            hi[a] = n;
        }
        fill->SetAnchors(lo, hi);
        fill->sizeDelta = glm::vec2(0.0f);
        fill->SetAnchoredPosition(glm::vec2(0.0f));
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Equal anchors pin the handle to one point along the axis; across it they span the whole
        // track.
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
        handle->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void Slider::SetFromPointer(const glm::vec2& screen) {
    const RectTransform* track = Track();
    glm::vec2 local;
    if (!track || !track->ScreenToLocal(screen, local)) {
        return;
    }
    const UiRect box = track->rect();
    const int a = axis();
    if (box.size[a] <= 0) {
        return;
    }
    // On a track from -100 to 100, a local 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    const float t = std::clamp((local[a] - box.min[a]) / box.size[a], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) {
        data.useDragThreshold = false;
        SetFromPointer(data.position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) {
        SetFromPointer(data.position);
    }
}

}  // namespace rs
