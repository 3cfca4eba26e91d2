/*
 * Collects boxes in world space as input for a navigation mesh: walkable ones become triangles,
 * blocking ones a ground outline with a height range. Both start from the same eight transformed
 * corners, so rotation and scale are already applied in the stored data.
 */
#include "platform/nav/NavGeometry.h"

#include "platform/runtime/MathUtil.h"

#include <algorithm>
#include <array>

namespace rs {

namespace {

std::array<glm::vec3, 8> BoxCorners(const glm::mat4& localToWorld, const glm::vec3& center,
                                    const glm::vec3& size) {
    std::array<glm::vec3, 8> corners{};
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the side on each axis: i = 5 gives (+1, -1, +1).
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[i] = glm::vec3(localToWorld * glm::vec4(center + sign * half, 1.0f));
    }
    return corners;
}

}  // namespace

void NavGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    // Taken before the vertices go in, so it names the first new one: a second quad gets 4, 5, 6
    // and 4, 6, 7.
    const int base = vertexCount();
    for (const glm::vec3& v : {a, b, c, d}) {
        vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    }
    triangles_.insert(triangles_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void NavGeometry::AddWalkableBox(const glm::mat4& localToWorld, const glm::vec3& center,
                                 const glm::vec3& size) {
    const std::array<glm::vec3, 8> c = BoxCorners(localToWorld, center, size);
    // Corner index bits: 1 = +x, 2 = +y, 4 = +z. Each face is wound so its normal points out, which
    // is how the builder tells the walkable top from the walls; a mirroring scale flips every face.
    std::array<std::array<int, 4>, 6> faces{{
        {2, 6, 7, 3},  // top
        {0, 1, 5, 4},  // bottom
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    }};
    // Must run before the faces are added, since they end empty(). For a tilted box the highest
    // corner counts.
    if (empty()) {
        floorHeight_ = c[0].y;
        for (const glm::vec3& corner : c) {
            floorHeight_ = std::max(floorHeight_, corner.y);
        }
    }
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    for (auto face : faces) {
        if (mirrored) {
            // Swapping the second and fourth corner reverses the winding: the top becomes 2, 3, 7,
            // 6.
            std::swap(face[1], face[3]);
        }
        AddQuad(c[face[0]], c[face[1]], c[face[2]], c[face[3]]);
    }
}

void NavGeometry::AddObstacleBox(const glm::mat4& localToWorld, const glm::vec3& center,
                                 const glm::vec3& size) {
    const std::array<glm::vec3, 8> corners = BoxCorners(localToWorld, center, size);
    NavObstacleVolume volume;
    volume.bottom = corners[0].y;
    volume.top = corners[0].y;
    std::vector<glm::vec2> ground;
    for (const glm::vec3& corner : corners) {
        ground.emplace_back(corner.x, corner.z);
        volume.bottom = std::min(volume.bottom, corner.y);
        volume.top = std::max(volume.top, corner.y);
    }
    volume.outline = Math::ConvexHull(std::move(ground));
    // Fewer than three points enclose no ground, as with a box of zero width, so nothing is
    // stored.
    if (volume.outline.size() >= 3) {
        obstacles_.push_back(std::move(volume));
    }
}

}  // namespace rs
