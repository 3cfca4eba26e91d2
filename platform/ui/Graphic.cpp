/*
 * Supplies what graphics share: lookup of their rectangle and canvas, the final colour, the hit
 * test and a plain quad as the default mesh. Without a RectTransform nothing is hit or drawn.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

// Groups fade only the alpha: 0.8 inside groups with an effective alpha of 0.5 draws at 0.4, given
// an untinted state.
glm::vec4 Graphic::DrawColor() const {
    glm::vec4 drawn = color * stateTint_;
    drawn.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return drawn;
}

bool Graphic::HitTest(const glm::vec2& screen) const {
    const RectTransform* rect = rectTransform();
    return rect && rect->ContainsScreenPoint(screen);
}

void Graphic::BuildMesh(UiMesh& mesh) const {
    if (const RectTransform* rect = rectTransform()) {
        const UiRect box = rect->rect();
        mesh.AddQuad(box.min, box.max(), {0, 0}, {1, 1}, DrawColor());
    }
}

}  // namespace rs
