#include "platform/render/Mesh.h"

namespace rs {

uint32_t Mesh::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    positions.push_back(position);
    normals.push_back(normal);
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    const glm::vec3 outward = normals[a] + normals[b] + normals[c];
    // The renderer treats clockwise-from-outside as the front (the left-handed view keeps that rule).
    if (glm::dot(face, outward) < 0.0f) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace rs
