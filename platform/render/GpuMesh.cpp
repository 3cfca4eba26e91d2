/*
 * Copies a mesh into GPU buffers and draws many copies of it with one call. Upload interleaves the
 * vertices and records the attribute layout in a vertex array; DrawInstanced refills the instance
 * buffer and draws through that layout. Until Upload has run, DrawInstanced draws nothing and
 * returns 0. The GL calls, the destructor's included, need the owning context to be current.
 */
#include "platform/render/GpuMesh.h"

#include <cstddef>
#include <vector>

#include "platform/render/DriverAllocationScope.h"

namespace rs {

namespace {
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};
}  // namespace

GpuMesh::~GpuMesh() {
    // GL ignores the name 0, so members that Upload never filled need no check.
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const Mesh& mesh) {
    std::vector<Vertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        // One index reads all three lists, so normals and uvs must be as long as positions;
        // Mesh::AddVertex keeps them so.
        vertices[i] = {mesh.positions[i], mesh.normals[i], mesh.uvs[i]};
    }
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));

    glGenBuffers(1, &indexBuffer_);
    // The bound vertex array stores this binding, so it has to be made before vertex array 0 is
    // bound below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    indexCount_ = static_cast<GLsizei>(mesh.indices.size());

    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A matrix attribute takes one vec4 location per column, so model fills locations 3 to 6, and
    // column 2 starts 32 bytes into it. Divisor 1 advances an attribute once per instance instead
    // of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<void*>(offsetof(Instance, model) + sizeof(glm::vec4) * column));
        glVertexAttribDivisor(3 + column, 1);
    }
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(7, 1);
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, uvTransform)));
    glVertexAttribDivisor(8, 1);
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, lit)));
    glVertexAttribDivisor(9, 1);
    glBindVertexArray(0);
}

int GpuMesh::DrawInstanced(const Instance* instances, size_t count) {
    if (count == 0 || vao_ == 0) {
        return 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (count > instanceCapacity_) {
        // Reserves double the need so that growing counts seldom reallocate: 100 instances reserve
        // 200, and the next allocation comes at 201. The vertex array refers to the buffer by
        // name, so its pointers stay valid.
        instanceCapacity_ = count * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(Instance)), instances);
    glBindVertexArray(vao_);
    DriverAllocationScope::Run([&] {
        glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(count));
    });
    glBindVertexArray(0);
    return 1;
}

}  // namespace rs
