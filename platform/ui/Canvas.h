#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"

namespace rs {

class Graphic;
class Transform;

// Root of an interface drawn over the screen. Its rectangle covers the screen at the scale its
// CanvasScaler picks (pixels per unit); canvases with a higher sorting order are in front.
// A canvas nested in another one draws as part of it, unless it overrides the sorting: then its
// element and everything under it draw and take taps at its own sorting order, laid out where the
// enclosing canvas places them.
class Canvas : public Component {
    RS_COMPONENT(Canvas, Component)
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    RS_FIELDS(RS_F(sortingOrder), RS_F(overrideSorting))

    using DrawItem = UiTree::DrawItem;

    ~Canvas() override;

    // Sizes the canvas for the screen and places the elements (layout groups and fitters too);
    // elements whose placement and parent rectangle are unchanged stay where they are.
    void UpdateLayout(const glm::vec2& screenSize);
    float scaleFactor() const { return scaleFactor_; }
    const glm::vec2& screenSize() const { return screenSize_; }
    // Visible graphics in drawing order (back to front) with the clip of enclosing masks.
    std::vector<DrawItem> DrawList() const;
    // Appends the raycast-target graphics under a screen point, front to back.
    void Raycast(const glm::vec2& screen, std::vector<Graphic*>& out) const;

    // Active canvases back to front (sorting order, then creation order).
    static std::vector<Canvas*> ActiveCanvases();
    // The canvas this one is nested in, if any.
    Canvas* EnclosingCanvas() const;
    // Whether it draws on its own: a root canvas, or a nested one overriding the sorting.
    bool DrawsOnItsOwn() const { return overrideSorting || EnclosingCanvas() == nullptr; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
    glm::vec2 screenSize_{0.0f};
    mutable UiTree tree_;
};

}  // namespace rs
