/*
 * Stores an indexed triangle mesh and turns it into a Bullet shape with the scale baked into its
 * vertices. Edits go through SetMesh, whose counter feeds the shape signature, while BuildShape
 * copies the data so the result does not depend on the component's own vectors.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(MeshCollider);

void MeshCollider::SetMesh(std::vector<glm::vec3> meshVertices, std::vector<int> meshTriangles) {
    vertices = std::move(meshVertices);
    triangles = std::move(meshTriangles);
    ++edits_;
}

void MeshCollider::SetQuad(float sizeX, float sizeZ) {
    const float x = sizeX * 0.5f;
    const float z = sizeZ * 0.5f;
    // The winding makes the face normal point up: for size 4 by 2, edges 0 to 2 and 0 to 1 are
    // (4,0,2) and (4,0,0), whose cross product is (0,8,0).
    SetMesh({{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}, {0, 2, 1, 0, 3, 2});
}

glm::vec3 MeshCollider::ClosestPointAt(const ShapePose& /*pose*/, const glm::vec3& world) const {
    return world;
}

ColliderShape MeshCollider::BuildShape(const glm::vec3& scale) const {
    ColliderShape built;
    const int vertexCount = static_cast<int>(vertices.size());
    // An incomplete last triple is left out: of 7 indices, the first 6 are read.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const bool valid = triangles[i] >= 0 && triangles[i] < vertexCount && triangles[i + 1] >= 0 &&
                           triangles[i + 1] < vertexCount && triangles[i + 2] >= 0 &&
                           triangles[i + 2] < vertexCount;
        if (valid) {  // out-of-range indices are dropped rather than read past the vertices
            built.indices.insert(built.indices.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
        }
    }
    if (built.indices.empty()) {
        built.shape = std::make_unique<btEmptyShape>();
        return built;
    }
    // Unused vertices are copied too, because the kept indices count positions in the full list.
    for (const glm::vec3& v : vertices) {
        built.vertices.insert(built.vertices.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
    }
    // Bullet stores these pointers without copying, so both vectors must be complete by now and
    // must not grow afterwards.
    btIndexedMesh mesh;
    mesh.m_numTriangles = static_cast<int>(built.indices.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built.indices.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = vertexCount;
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(built.vertices.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    mesh.m_indexType = PHY_INTEGER;
    mesh.m_vertexType = PHY_FLOAT;
    built.triangles = std::make_unique<btTriangleIndexVertexArray>();
    built.triangles->addIndexedMesh(mesh, PHY_INTEGER);
    built.shape = std::make_unique<btBvhTriangleMeshShape>(built.triangles.get(), true);
    return built;
}

}  // namespace rs
