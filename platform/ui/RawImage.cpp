#include "platform/ui/RawImage.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(RawImage);

void RawImage::BuildMesh(UiMesh& mesh) const {
    const RectTransform* rect = rectTransform();
    if (!rect) {
        return;
    }
    const UiRect box = rect->rect();
    // Texture rows run top-down, so v is flipped from the lower-left UV rectangle.
    const glm::vec2 uvMin(uvRect.x, 1 - uvRect.y);
    const glm::vec2 uvMax(uvRect.x + uvRect.z, 1 - (uvRect.y + uvRect.w));
    mesh.AddQuad(box.min, box.max(), uvMin, uvMax, DrawColor());
}

}  // namespace rs
