/*
 * Sets the texture scale once at start, so later scaling leaves the tiling alone; a scale of 10 by
 * 4 at gridSize 0.5 gives 5 by 2.
 */
#include "run/decor/AutoAdjustGrid.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

RS_REGISTER_COMPONENT(AutoAdjustGrid);

void AutoAdjustGrid::Start() {
    rs::MeshRenderer* renderer = GetComponent<rs::MeshRenderer>();
    if (renderer == nullptr) {
        return;
    }
    const glm::vec3 scale = transform()->localScale();
    renderer->material.mainTextureScale = glm::vec2(scale.x * gridSize, scale.y * gridSize);
}
