#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"

namespace rs {

// A static triangle mesh for floors and walls, in the object's local space. Meant for objects
// without a Rigidbody; a trigger mesh still reports contacts. The mesh is changed only through
// SetMesh, which counts the edit so the physics world rebuilds it at the next step.
class MeshCollider : public Collider {
    RS_COMPONENT(MeshCollider, Collider)
public:
    RS_FIELDS(RS_F(vertices), RS_F(triangles))

    // Replaces the mesh.
    void SetMesh(std::vector<glm::vec3> meshVertices, std::vector<int> meshTriangles);
    // A flat rectangle of the given size on the local XZ plane, facing up.
    void SetQuad(float sizeX, float sizeZ);

    const std::vector<glm::vec3>& meshVertices() const { return vertices; }
    const std::vector<int>& meshTriangles() const { return triangles; }

    // A surface has no inside to search: the point itself is answered.
    glm::vec3 ClosestPointAt(const ShapePose& pose, const glm::vec3& world) const override;
    ColliderShape BuildShape(const glm::vec3& scale) const override;
    Signature ShapeSignature() const override { return {{}, edits_}; }

private:
    // Named as the authored fields they are read from.
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    uint64_t edits_ = 0;
};

}  // namespace rs
