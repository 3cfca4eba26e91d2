#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace rs {

// Triangles on the CPU: one vertex list with normals and texture coordinates, and an index list.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    // Adds a triangle, turning it so that it faces away from the side its vertex normals point to.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace rs
