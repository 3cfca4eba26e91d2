/*
 * Collects a graphic's triangles as a flat vertex list, moving each point to the screen as it is
 * added, so batches from different graphics can simply be joined.
 */
#include "platform/ui/UiMesh.h"

namespace rs {

void UiMesh::AddVertex(const glm::vec2& local, const glm::vec2& uv, const glm::vec4& color) {
    const glm::vec4 screen = toScreen_ * glm::vec4(local, 0.0f, 1.0f);
    vertices_.push_back({glm::vec2(screen), uv, color});
}

void UiMesh::AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                     const glm::vec2& uvMax, const glm::vec4& color) {
    // Two triangles share the diagonal from lower left to upper right; its ends are repeated
    // because there are no indices.
    const glm::vec2 ll = min, ul{min.x, max.y}, ur = max, lr{max.x, min.y};
    const glm::vec2 uvll = uvMin, uvul{uvMin.x, uvMax.y}, uvur = uvMax, uvlr{uvMax.x, uvMin.y};
    AddVertex(ll, uvll, color);
    AddVertex(ul, uvul, color);
    AddVertex(ur, uvur, color);
    AddVertex(ll, uvll, color);
    AddVertex(ur, uvur, color);
    AddVertex(lr, uvlr, color);
}

void UiMesh::AddTriangle(const glm::vec2 (&local)[3], const glm::vec2 (&uv)[3], const glm::vec4& color) {
    for (int i = 0; i < 3; ++i) {
        AddVertex(local[i], uv[i], color);
    }
}

}  // namespace rs
