#pragma once

#include "platform/runtime/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace rs {

// A value between a minimum and a maximum, shown by a fill and a handle and set by pressing or
// dragging along its track (the handle's or the fill's parent rectangle, else its own).
class Slider : public Selectable, public IDragHandler {
    RS_COMPONENT(Slider, Selectable)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    RS_FIELDS(RS_F(fillRect), RS_F(handleRect), RS_F(direction), RS_F(minValue), RS_F(maxValue),
              RS_F(wholeNumbers), RS_F(value_))

    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamps (and rounds with whole numbers); raises onValueChanged on a change when notify is set.
    void SetValue(float value, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized, bool notify = true);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void SetFromPointer(const glm::vec2& screen);
    void UpdateVisuals();
    RectTransform* Track() const;
    int axis() const;
    bool reversed() const;

    float value_ = 0;
};

}  // namespace rs
