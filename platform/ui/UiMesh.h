#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace rs {

struct UiVertex {
    glm::vec2 position;  // screen pixels, origin lower-left
    glm::vec2 uv;
    glm::vec4 color;
};

// Triangles of one graphic; vertices are given in the graphic's local units and stored on screen.
class UiMesh {
public:
    explicit UiMesh(const glm::mat4& localToScreen) : toScreen_(localToScreen) {}

    void AddVertex(const glm::vec2& local, const glm::vec2& uv, const glm::vec4& color);
    // Corners lower-left, upper-left, upper-right, lower-right with their texture coordinates.
    void AddQuad(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin, const glm::vec2& uvMax,
                 const glm::vec4& color);
    void AddTriangle(const glm::vec2 (&local)[3], const glm::vec2 (&uv)[3], const glm::vec4& color);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    std::vector<UiVertex>& vertices() { return vertices_; }

private:
    glm::mat4 toScreen_;
    std::vector<UiVertex> vertices_;
};

}  // namespace rs
