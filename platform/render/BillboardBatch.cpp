/*
 * Gathers coloured, textured triangles in CPU lists, one per texture, and streams them through a
 * single vertex buffer. A frame runs Begin, then AddQuad and AddStrip, then Draw; the added
 * geometry is turned by the camera vectors Begin stored, so that call comes first. Draw leaves the
 * lists filled until the next Begin. It binds no shader program, so the caller needs one current
 * that reads position, uv and color at locations 0, 1 and 2.
 */
#include "platform/render/BillboardBatch.h"

#include <cstddef>

#include "platform/render/DriverAllocationScope.h"

namespace rs {

BillboardBatch::~BillboardBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void BillboardBatch::Begin(const glm::vec3& cameraRight, const glm::vec3& cameraUp,
                           const glm::vec3& cameraPosition) {
    for (auto& [texture, vertices] : batches_) {
        // Clearing keeps the list's memory for reuse; a texture not used this frame stays in the
        // map as an empty list, which Draw skips.
        vertices.clear();
    }
    right_ = cameraRight;
    up_ = cameraUp;
    eye_ = cameraPosition;
}

size_t BillboardBatch::vertexCount() const {
    size_t total = 0;
    for (const auto& [texture, vertices] : batches_) {
        total += vertices.size();
    }
    return total;
}

void BillboardBatch::AddQuad(GLuint texture, const glm::vec3& centre, const glm::vec2& size,
                             const glm::vec4& color, bool flipX, bool flipY, const glm::vec4& region) {
    const glm::vec3 r = right_ * (size.x * 0.5f);
    const glm::vec3 u = up_ * (size.y * 0.5f);
    // A flip swaps texture edges, not corners, so the winding stays the same: with the full
    // region, flipX gives u0 = 1 and u1 = 0.
    const float u0 = flipX ? region.z : region.x;
    const float u1 = flipX ? region.x : region.z;
    const float v0 = flipY ? region.w : region.y;
    const float v1 = flipY ? region.y : region.w;
    const Vertex a{centre - r - u, {u0, v0}, color};
    const Vertex b{centre + r - u, {u1, v0}, color};
    const Vertex c{centre + r + u, {u1, v1}, color};
    const Vertex d{centre - r + u, {u0, v1}, color};
    auto& out = For(texture);
    out.insert(out.end(), {a, b, c, a, c, d});
}

// widths and colors are indexed by point, so each needs at least points.size() entries; n points
// add 6 * (n - 1) vertices.
void BillboardBatch::AddStrip(GLuint texture, const std::vector<glm::vec3>& points,
                              const std::vector<float>& widths, const std::vector<glm::vec4>& colors) {
    if (points.size() < 2) {
        return;
    }
    auto& out = For(texture);
    const size_t n = points.size();
    std::vector<glm::vec3> sides(n);
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction between their two neighbours, end points that of their
        // single segment.
        const glm::vec3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        const glm::vec3 toEye = eye_ - points[i];
        glm::vec3 side = glm::cross(along, toEye);
        const float length = glm::length(side);
        // The cross product vanishes where points coincide or the ribbon heads straight for the
        // eye; right_ then stands in, which avoids dividing by zero.
        side = length > 1e-6f ? side / length : right_;
        sides[i] = side * (widths[i] * 0.5f);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        const Vertex a{points[i] - sides[i], {t0, 0}, colors[i]};
        const Vertex b{points[i] + sides[i], {t0, 1}, colors[i]};
        const Vertex c{points[i + 1] + sides[i + 1], {t1, 1}, colors[i + 1]};
        const Vertex d{points[i + 1] - sides[i + 1], {t1, 0}, colors[i + 1]};
        out.insert(out.end(), {a, b, c, a, c, d});
    }
}

void BillboardBatch::EnsureBuffers() {
    if (vao_) {
        return;
    }
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    // Has to be bound before the attribute pointers are set, as each records the buffer bound at
    // that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

int BillboardBatch::Draw() {
    EnsureBuffers();
    int calls = 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (const auto& [texture, vertices] : batches_) {
        if (vertices.empty()) {
            continue;
        }
        // Capacity counts vertices: a first list of 100 reserves 200, and later lists of up to 200
        // reuse that storage.
        if (vertices.size() > capacity_) {
            capacity_ = vertices.size() * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Vertex)), nullptr,
                         GL_STREAM_DRAW);
        }
        // Each texture overwrites the buffer from its start; GL guarantees that draws already
        // issued still use the earlier data.
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                        vertices.data());
        glBindTexture(GL_TEXTURE_2D, texture);
        DriverAllocationScope::Run(
            [&] { glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size())); });
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

}  // namespace rs
