#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

namespace rs {

// Moves its content (a child of the viewport) inside the viewport by dragging and by the wheel,
// kept so that the content never leaves a gap while it is larger than the viewport. Normalised
// positions: 0 left or bottom, 1 right or top.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    RS_COMPONENT(ScrollRect, Component)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30;  // canvas units per wheel step
    RS_FIELDS(RS_F(content), RS_F(viewport), RS_F(horizontal), RS_F(vertical), RS_F(scrollSensitivity))

    Event<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(const glm::vec2& position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    void ScrollToTop() { SetVerticalNormalizedPosition(1); }
    // Moves the content the least so that target, a part of it, lies inside the viewport; one
    // larger than the viewport shows its top (or its left).
    void ScrollIntoView(const RectTransform& target);
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void LateUpdate() override { Clamp(); }

private:
    RectTransform* View() const;
    // The content's rectangle in the viewport's units.
    UiRect ContentBox() const;
    void MoveContent(const glm::vec2& delta);
    void Clamp();
    void RefreshLayout() const;
    bool PointerInView(const glm::vec2& screen, glm::vec2& local) const;

    bool dragging_ = false;
    glm::vec2 dragStartPointer_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
};

}  // namespace rs
