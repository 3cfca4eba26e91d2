#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"

namespace rs {

// A whole texture drawn in the element's rectangle through a UV rectangle (x, y, width, height,
// lower-left origin); a UV rectangle larger than 1 repeats the texture.
class RawImage : public Graphic {
    RS_COMPONENT(RawImage, Graphic)
public:
    std::shared_ptr<UiTexture> texture;  // set in code, copied with the image
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    RS_FIELDS(RS_F_COPY(texture), RS_F(uvRect))

    void BuildMesh(UiMesh& mesh) const override;
    std::shared_ptr<UiTexture> mainTexture() const override { return texture ? texture : UiTexture::White(); }
};

}  // namespace rs
