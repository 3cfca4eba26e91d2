/*
 * Registers the component and lists it with ComponentList while enabled, where the renderer looks
 * for meshes to draw.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::OnEnable() {
    ComponentList<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable() {
    ComponentList<MeshRenderer>::Remove(this);
}

}  // namespace rs
