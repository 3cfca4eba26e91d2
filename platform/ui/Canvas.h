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
// A canvas pinned to the world (followsWorld) is a label over a scene object instead: its rectangle,
// of worldSize units, is drawn over the screen where the main camera sees its parent object's
// position plus worldOffset, and hidden while that point is behind the camera.
class Canvas : public Component {
    RS_COMPONENT(Canvas, Component)
public:
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool followsWorld = false;
    glm::vec3 worldOffset{0.0f};
    glm::vec2 worldSize{200.0f, 80.0f};
    RS_FIELDS(RS_F(sortingOrder), RS_F(overrideSorting), RS_F(followsWorld), RS_F(worldOffset),
              RS_F(worldSize))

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
    // A world-pinned canvas whose anchor is behind the main camera draws nothing and takes no taps.
    bool Hidden() const { return hidden_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Places a world-pinned canvas at the screen point of its anchor; false while the anchor is unseen.
    bool PlaceOverWorld(const glm::vec2& screenSize);

    float scaleFactor_ = 1;
    glm::vec2 screenSize_{0.0f};
    bool hidden_ = false;
    mutable UiTree tree_;
};

}  // namespace rs
