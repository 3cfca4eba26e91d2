#include "platform/nav/NavGeometry.h"

#include <algorithm>
#include <array>

namespace rs {

namespace {

std::array<glm::vec3, 8> BoxCorners(const glm::mat4& localToWorld, const glm::vec3& center,
                                    const glm::vec3& size) {
    std::array<glm::vec3, 8> corners{};
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[i] = glm::vec3(localToWorld * glm::vec4(center + sign * half, 1.0f));
    }
    return corners;
}

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull by the monotone chain, counter-clockwise, without repeated points.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    if (points.size() < 3) {
        return points;
    }
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> hull(points.size() * 2);
    size_t k = 0;
    for (const glm::vec2& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace

void NavGeometry::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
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
    if (empty()) {
        floorHeight_ = c[0].y;
        for (const glm::vec3& corner : c) {
            floorHeight_ = std::max(floorHeight_, corner.y);
        }
    }
    const bool mirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    for (auto face : faces) {
        if (mirrored) {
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
    volume.outline = ConvexHull(std::move(ground));
    if (volume.outline.size() >= 3) {
        obstacles_.push_back(std::move(volume));
    }
}

}  // namespace rs
