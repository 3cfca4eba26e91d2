#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiTexture.h"

namespace rs {

class Canvas;
class RectTransform;

// Something drawn on a canvas inside its rectangle; a raycast target receives pointer hits.
class Graphic : public Component {
    RS_ABSTRACT_COMPONENT(Graphic, Component)
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;
    RS_FIELDS(RS_F(color), RS_F(raycastTarget))

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    void SetAlpha(float alpha) { color.a = alpha; }
    // Colour multiplied in by a selectable's state (hover, pressed, disabled).
    void SetStateTint(const glm::vec4& tint) { stateTint_ = tint; }
    const glm::vec4& stateTint() const { return stateTint_; }
    // The colour drawn: own colour, state tint and the alpha of enclosing canvas groups.
    glm::vec4 DrawColor() const;

    // Whether a screen point falls inside its rectangle.
    bool HitTest(const glm::vec2& screen) const;
    virtual void BuildMesh(UiMesh& mesh) const;
    virtual std::shared_ptr<UiTexture> mainTexture() const { return UiTexture::White(); }
    // Brings CPU-side pixels (text) up to date for the given pixels per unit.
    virtual void PrepareTexture(float /*pixelsPerUnit*/) {}

private:
    glm::vec4 stateTint_{1.0f};
};

}  // namespace rs
