#pragma once

#include <epoxy/gl.h>

#include "platform/render/Mesh.h"

namespace rs {

// A mesh uploaded to the GPU with a per-instance buffer (model matrix, colour, texture
// tiling/offset, lit flag) so many copies draw in one call.
class GpuMesh {
public:
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 uvTransform;  // xy scale, zw offset
        float lit;
    };

    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Upload(const Mesh& mesh);
    // Draws count instances taken from instances; returns the number of draw calls issued.
    int DrawInstanced(const Instance* instances, size_t count);

private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace rs
