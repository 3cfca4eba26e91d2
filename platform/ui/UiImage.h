#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRect.h"

namespace rs {

// A sprite drawn in the element's rectangle: stretched whole, sliced in nine (corners kept,
// edges and centre stretched) or filled in part.
class UiImage : public Graphic {
    RS_COMPONENT(UiImage, Graphic)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const Sprite* sprite = nullptr;  // set in code (SetSprite), copied with the image
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    // Horizontal fills from the left, vertical from the bottom and radial from the top when false.
    bool fillFromEnd = false;
    bool fillClockwise = true;
    RS_FIELDS(RS_F_COPY(sprite), RS_F(type), RS_F(fillMethod), RS_F(fillAmount), RS_F(fillFromEnd),
              RS_F(fillClockwise))

    // Takes a sprite of the default atlas by name (none when missing); returns whether it was found.
    bool SetSprite(const std::string& name);
    void BuildMesh(UiMesh& mesh) const override;
    std::shared_ptr<UiTexture> mainTexture() const override;

private:
    void BuildSimple(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const;
    void BuildSliced(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const;
    void BuildLinearFill(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const;
    void BuildRadialFill(UiMesh& mesh, const UiRect& box, const glm::vec4& tint) const;
    glm::vec2 UvAt(const glm::vec2& fraction) const;
};

}  // namespace rs
