/*
 * Builds the primitive shapes as triangle meshes at several levels of detail. Build picks a shape
 * and its subdivision; Shared builds every combination on first use and then hands out references
 * to the stored meshes. The shape builders lay out vertices with their normals and join them
 * through StitchRings, AddDisc or AddTriangle. Mesh::AddTriangle settles the winding from those
 * normals, so a wrong normal can turn a triangle inside out.
 */
#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "platform/runtime/MathUtil.h"

namespace rs {

namespace {

// Adds the four corners of a flat rectangle with the given outward normal.
void AddFace(Mesh& mesh, const glm::vec3& normal, const glm::vec3& right, const glm::vec3& up) {
    // The face lies half a unit out along its normal and has sides of one unit, so the six faces
    // in Box close into a unit cube.
    const glm::vec3 centre = normal * 0.5f;
    const uint32_t a = mesh.AddVertex(centre - right * 0.5f - up * 0.5f, normal, {0, 0});
    const uint32_t b = mesh.AddVertex(centre + right * 0.5f - up * 0.5f, normal, {1, 0});
    const uint32_t c = mesh.AddVertex(centre + right * 0.5f + up * 0.5f, normal, {1, 1});
    const uint32_t d = mesh.AddVertex(centre - right * 0.5f + up * 0.5f, normal, {0, 1});
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
}

// Unit direction in the horizontal plane: angle 0 points along +Z, a quarter turn along +X.
glm::vec3 Around(float angle) {
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

// A closed disc at height y facing normalY (+1 up, -1 down).
void AddDisc(Mesh& mesh, float y, float radius, float normalY, int slices) {
    const glm::vec3 normal(0, normalY, 0);
    const uint32_t centre = mesh.AddVertex({0, y, 0}, normal, {0.5f, 0.5f});
    for (int i = 0; i < slices; ++i) {
        const float a0 = 2.0f * Math::kPi * static_cast<float>(i) / static_cast<float>(slices);
        const float a1 = 2.0f * Math::kPi * static_cast<float>(i + 1) / static_cast<float>(slices);
        const glm::vec3 p0 = Around(a0) * radius + glm::vec3(0, y, 0);
        const glm::vec3 p1 = Around(a1) * radius + glm::vec3(0, y, 0);
        // The rim touches the texture's edges: with radius 0.5, x = 0.5 and z = 0 give uv (1,
        // 0.5).
        const uint32_t v0 = mesh.AddVertex(p0, normal, glm::vec2(p0.x, p0.z) / (2 * radius) + 0.5f);
        const uint32_t v1 = mesh.AddVertex(p1, normal, glm::vec2(p1.x, p1.z) / (2 * radius) + 0.5f);
        mesh.AddTriangle(centre, v0, v1);
    }
}

// Joins ring r and ring r+1 of a grid of (slices + 1) vertices per ring.
void StitchRings(Mesh& mesh, uint32_t first, int rings, int slices) {
    const uint32_t stride = static_cast<uint32_t>(slices + 1);
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < slices; ++s) {
            // With 24 slices a ring holds 25 vertices, so r = 2 and s = 3 give offsets 53 for a,
            // 54 for b, 78 for c and 79 for d.
            const uint32_t a = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
            const uint32_t b = a + 1;
            const uint32_t c = a + stride;
            const uint32_t d = c + 1;
            // An edge whose ends coincide would give a triangle without area. In the bottom ring
            // of Sphere all vertices share one point, so each quad there adds just its second
            // triangle.
            if (mesh.positions[a] != mesh.positions[b]) {
                mesh.AddTriangle(a, b, d);
            }
            if (mesh.positions[c] != mesh.positions[d]) {
                mesh.AddTriangle(a, d, c);
            }
        }
    }
}

}  // namespace

Mesh MeshFactory::Build(PrimitiveType type, int detail) {
    // Slices (and stacks) per detail level: full, coarse, tiny.
    constexpr int kSlices[kDetailLevels] = {24, 10, 6};
    constexpr int kStacks[kDetailLevels] = {16, 6, 4};
    const int level = std::clamp(detail, 0, kDetailLevels - 1);
    const int slices = kSlices[level];
    switch (type) {
        case PrimitiveType::Box:
            return Box();
        case PrimitiveType::Sphere:
            return Sphere(slices, kStacks[level]);
        case PrimitiveType::Cylinder:
            return Cylinder(slices);
        case PrimitiveType::Capsule:
            // Capsule counts stacks per hemisphere, so the sphere's number is halved: 16 becomes
            // 8, and 4 becomes 2.
            return Capsule(slices, std::max(2, kStacks[level] / 2));
        case PrimitiveType::Cone:
            return Cone(slices);
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
        case PrimitiveType::Count:
            break;
    }
    // Quad is also the fallback for Count, which is not a shape, and for values outside the enum.
    return Quad();
}

const Mesh& MeshFactory::Shared(PrimitiveType type, int detail) {
    constexpr size_t kTypes = static_cast<size_t>(PrimitiveType::Count);
    static std::array<Mesh, kTypes * kDetailLevels> meshes;
    static std::once_flag built;
    // Several threads may make the first call: one builds while the others wait. The array is
    // static, so the returned references stay valid until the program exits.
    std::call_once(built, [] {
        for (size_t i = 0; i < meshes.size(); ++i) {
            // Meshes are stored level by level: with 7 types, index 9 is type 2 at level 1. The
            // lookup below relies on the same order.
            meshes[i] = Build(static_cast<PrimitiveType>(i % kTypes), static_cast<int>(i / kTypes));
        }
    });
    const size_t index = std::min(static_cast<size_t>(type), kTypes - 1);
    const size_t level = static_cast<size_t>(std::clamp(detail, 0, kDetailLevels - 1));
    return meshes[level * kTypes + index];
}

Mesh MeshFactory::Box() {
    Mesh mesh;
    AddFace(mesh, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    AddFace(mesh, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    AddFace(mesh, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    AddFace(mesh, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    AddFace(mesh, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    AddFace(mesh, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    return mesh;
}

Mesh MeshFactory::Sphere(int slices, int stacks) {
    Mesh mesh;
    for (int r = 0; r <= stacks; ++r) {
        const float polar = Math::kPi * static_cast<float>(r) / static_cast<float>(stacks);
        for (int s = 0; s <= slices; ++s) {
            const float azimuth = 2.0f * Math::kPi * static_cast<float>(s) / static_cast<float>(slices);
            // polar runs from 0 at the bottom pole to pi at the top, hence the negated cosine.
            // Around the origin the unit normal is also the direction of the position.
            const glm::vec3 n = Around(azimuth) * std::sin(polar) + glm::vec3(0, -std::cos(polar), 0);
            mesh.AddVertex(n * 0.5f, n,
                           {static_cast<float>(s) / static_cast<float>(slices),
                            static_cast<float>(r) / static_cast<float>(stacks)});
        }
    }
    StitchRings(mesh, 0, stacks + 1, slices);
    return mesh;
}

Mesh MeshFactory::Cylinder(int slices) {
    Mesh mesh;
    for (int r = 0; r <= 1; ++r) {
        for (int s = 0; s <= slices; ++s) {
            const float a = 2.0f * Math::kPi * static_cast<float>(s) / static_cast<float>(slices);
            // The side runs from y = -1 to 1 with radius 0.5. The caps add rim vertices of their
            // own, as their normals differ from the side's.
            mesh.AddVertex(Around(a) * 0.5f + glm::vec3(0, r == 0 ? -1.0f : 1.0f, 0), Around(a),
                           {static_cast<float>(s) / static_cast<float>(slices), static_cast<float>(r)});
        }
    }
    StitchRings(mesh, 0, 2, slices);
    AddDisc(mesh, 1.0f, 0.5f, 1.0f, slices);
    AddDisc(mesh, -1.0f, 0.5f, -1.0f, slices);
    return mesh;
}

Mesh MeshFactory::Capsule(int slices, int capStacks) {
    Mesh mesh;
    // Rings from the bottom pole to the top pole; each hemisphere sits 0.5 from the centre.
    const int rings = 2 * (capStacks + 1);
    for (int r = 0; r < rings; ++r) {
        const bool top = r > capStacks;
        // The equator is laid down twice, and stepping back by one gives both rings the same
        // angle. With capStacks 8, rings 8 and 9 both get k = 8, at heights -0.5 and 0.5, and
        // stitching them forms the straight side.
        const int k = top ? r - 1 : r;
        const float polar = Math::kPi * static_cast<float>(k) / static_cast<float>(2 * capStacks);
        const float lift = top ? 0.5f : -0.5f;
        for (int s = 0; s <= slices; ++s) {
            const float azimuth = 2.0f * Math::kPi * static_cast<float>(s) / static_cast<float>(slices);
            const glm::vec3 n = Around(azimuth) * std::sin(polar) + glm::vec3(0, -std::cos(polar), 0);
            const glm::vec3 p = n * 0.5f + glm::vec3(0, lift, 0);
            // v follows height, not ring number, so the straight side from y = -0.5 to 0.5 takes v
            // from 0.25 to 0.75.
            mesh.AddVertex(p, n, {static_cast<float>(s) / static_cast<float>(slices), (p.y + 1.0f) * 0.5f});
        }
    }
    StitchRings(mesh, 0, rings, slices);
    return mesh;
}

Mesh MeshFactory::Cone(int slices) {
    Mesh mesh;
    const float slope = 0.5f;  // radius over height
    for (int s = 0; s < slices; ++s) {
        const float a0 = 2.0f * Math::kPi * static_cast<float>(s) / static_cast<float>(slices);
        const float a1 = 2.0f * Math::kPi * static_cast<float>(s + 1) / static_cast<float>(slices);
        const float am = (a0 + a1) * 0.5f;
        // The side rises 1 while moving 0.5 inwards, so a normal square to it rises 0.5 for each 1
        // outwards.
        const auto sideNormal = [slope](float a) {
            return glm::normalize(Around(a) + glm::vec3(0, slope, 0));
        };
        // Each slice gets its own tip vertex, since a single shared one could hold only one
        // normal; the slice's middle angle supplies it.
        const uint32_t tip = mesh.AddVertex({0, 0.5f, 0}, sideNormal(am), {0.5f, 1.0f});
        const uint32_t v0 =
            mesh.AddVertex(Around(a0) * 0.5f + glm::vec3(0, -0.5f, 0), sideNormal(a0), {0, 0});
        const uint32_t v1 =
            mesh.AddVertex(Around(a1) * 0.5f + glm::vec3(0, -0.5f, 0), sideNormal(a1), {1, 0});
        mesh.AddTriangle(tip, v0, v1);
    }
    AddDisc(mesh, -0.5f, 0.5f, -1.0f, slices);
    return mesh;
}

Mesh MeshFactory::Plane(int cells) {
    Mesh mesh;
    const glm::vec3 up(0, 1, 0);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const glm::vec2 uv(static_cast<float>(x) / static_cast<float>(cells),
                               static_cast<float>(z) / static_cast<float>(cells));
            // Centres the grid and widens it to 10 units, so it spans -5 to 5 whatever cells is.
            // cells divides above, so it must be at least 1.
            mesh.AddVertex({(uv.x - 0.5f) * 10.0f, 0, (uv.y - 0.5f) * 10.0f}, up, uv);
        }
    }
    StitchRings(mesh, 0, cells + 1, cells);
    return mesh;
}

Mesh MeshFactory::Quad() {
    Mesh mesh;
    // Faces -Z, towards a camera that looks along +Z.
    const glm::vec3 n(0, 0, -1);
    const uint32_t a = mesh.AddVertex({-0.5f, -0.5f, 0}, n, {0, 0});
    const uint32_t b = mesh.AddVertex({0.5f, -0.5f, 0}, n, {1, 0});
    const uint32_t c = mesh.AddVertex({0.5f, 0.5f, 0}, n, {1, 1});
    const uint32_t d = mesh.AddVertex({-0.5f, 0.5f, 0}, n, {0, 1});
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
    return mesh;
}

}  // namespace rs
