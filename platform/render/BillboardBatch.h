#pragma once

#include <map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace rs {

// Camera-facing geometry built on the CPU each frame (sprites, particles, lines, trails), kept
// per texture and drawn with one call per texture.
class BillboardBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    BillboardBatch() = default;
    ~BillboardBatch();
    BillboardBatch(const BillboardBatch&) = delete;
    BillboardBatch& operator=(const BillboardBatch&) = delete;

    // The camera's right and up axes and position, for facing.
    void Begin(const glm::vec3& cameraRight, const glm::vec3& cameraUp, const glm::vec3& cameraPosition);
    // region: the texture coordinates drawn (lower-left u, v, upper-right u, v).
    void AddQuad(GLuint texture, const glm::vec3& centre, const glm::vec2& size, const glm::vec4& color,
                 bool flipX = false, bool flipY = false, const glm::vec4& region = {0.0f, 0.0f, 1.0f, 1.0f});
    // A ribbon through points; width and colour given per point.
    void AddStrip(GLuint texture, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
                  const std::vector<glm::vec4>& colors);
    // Uploads and draws every texture's triangles; returns the draw calls issued.
    int Draw();
    size_t vertexCount() const;

private:
    std::vector<Vertex>& For(GLuint texture) { return batches_[texture]; }
    void EnsureBuffers();

    std::map<GLuint, std::vector<Vertex>> batches_;
    glm::vec3 right_{1, 0, 0};
    glm::vec3 up_{0, 1, 0};
    glm::vec3 eye_{0.0f};
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    size_t capacity_ = 0;
};

}  // namespace rs
