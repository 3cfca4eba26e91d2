#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/UiRect.h"

namespace rs {

// Placement of an interface element inside its parent's rectangle. Anchors are fractions of the
// parent's rectangle; the pivot is a fraction of the element's own rectangle; the anchored
// position places the pivot relative to the anchor point. The object's local position, scale and
// z-rotation still apply: moving the local position moves the anchored position by as much, so
// tweens and code may use either. Canvas units; y grows upwards.
class RectTransform : public Component {
    RS_COMPONENT(RectTransform, Component)
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    RS_FIELDS(RS_F(anchorMin), RS_F(anchorMax), RS_F(pivot), RS_F(sizeDelta), RS_F(anchoredPosition_),
              RS_F(lastWritten_))

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    // Anchors at one point (all four sides follow it) with the given size.
    void Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void Stretch(const glm::vec4& margins = glm::vec4(0.0f));
    void SetSize(const glm::vec2& size);

    // The element's rectangle around its pivot, in its own local units.
    UiRect rect() const;
    // The same when the parent's rectangle has the given size (zero without a parent rectangle).
    UiRect RectWithin(const glm::vec2& parentSize) const;
    glm::vec2 size() const { return rect().size; }
    RectTransform* parentRect() const;

    // The four corners in screen pixels: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec2, 4> ScreenCorners() const;
    glm::vec2 LocalToScreen(const glm::vec2& local) const;
    // Screen pixel to this element's local units; false when the element is collapsed.
    bool ScreenToLocal(const glm::vec2& screen, glm::vec2& local) const;
    bool ContainsScreenPoint(const glm::vec2& screen) const;
    // Screen pixel to the local units of a plane with the given local-to-screen matrix.
    static bool ScreenToLocal(const glm::mat4& localToScreen, const glm::vec2& screen, glm::vec2& local);

    // A canvas root has no parent rectangle: its size is set by the canvas.
    void MakeRoot(const glm::vec2& size);
    bool isRoot() const { return isRoot_; }
    // Re-applies the anchored position to the local position after the parent's size changed.
    void Refresh();

    // For a layout pass that knows the parent's rectangle (zero without one): whether the
    // element must be placed again, because its placement changed, it was moved from outside or
    // its parent's rectangle is not the one it was last placed in.
    bool NeedsLayout(const UiRect& parentBox) const;
    // Places the element as Refresh does and remembers what from; returns its rectangle.
    UiRect LayOut(const UiRect& parentBox);
    // Its rectangle as of its last LayOut.
    const UiRect& laidOutRect() const { return laidOutRect_; }

private:
    // Everything a placement is made from.
    struct Placement {
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 pivot;
        glm::vec2 sizeDelta;
        glm::vec2 anchoredPosition;
        glm::vec2 written;
        UiRect parentBox;
        bool operator==(const Placement&) const = default;
    };

    Placement CurrentPlacement(const UiRect& parentBox) const;
    glm::vec2 AnchorReference() const;
    glm::vec2 AnchorReferenceIn(const UiRect& parentBox) const;
    void TakeExternalMoves() const;
    void WriteLocalPosition();
    void WriteLocalPosition(const UiRect& parentBox);

    mutable glm::vec2 anchoredPosition_{0.0f};
    mutable glm::vec2 lastWritten_{0.0f};
    bool isRoot_ = false;
    glm::vec2 rootSize_{0.0f};
    Placement laidOut_{};
    bool laidOutValid_ = false;
    UiRect laidOutRect_;
};

}  // namespace rs
