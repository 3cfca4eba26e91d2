/*
 * Lists each line while it is enabled, gives bounds-checked access to its points and converts them
 * to world space on request.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::OnEnable() {
    ComponentList<LineRenderer>::Add(this);
}
void LineRenderer::OnDisable() {
    ComponentList<LineRenderer>::Remove(this);
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index >= 0 && index < positionCount()) {
        positions[static_cast<size_t>(index)] = position;
    }
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

std::vector<glm::vec3> LineRenderer::WorldPoints() const {
    // World-space points ignore the object's transform, so moving the object leaves the line in
    // place.
    if (useWorldSpace) {
        return positions;
    }
    std::vector<glm::vec3> world;
    world.reserve(positions.size());
    for (const glm::vec3& p : positions) {
        // Computed anew on each call, so local points follow the object as it moves.
        world.push_back(transform()->TransformPoint(p));
    }
    return world;
}

}  // namespace rs
