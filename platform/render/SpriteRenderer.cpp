/*
 * Keeps each enabled sprite in the shared ComponentList, adding it on enable and taking it out on
 * disable.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::OnEnable() {
    ComponentList<SpriteRenderer>::Add(this);
}
void SpriteRenderer::OnDisable() {
    ComponentList<SpriteRenderer>::Remove(this);
}

}  // namespace rs
