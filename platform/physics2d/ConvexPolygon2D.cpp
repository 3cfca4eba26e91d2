#include "platform/physics2d/ConvexPolygon2D.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

// Corners closer than this are one corner, as the physics itself treats them.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinArea = 4.0f * b2_epsilon;

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

std::vector<glm::vec2> Welded(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> kept;
    for (const glm::vec2& p : points) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const glm::vec2& k) {
            return glm::dot(p - k, p - k) < kWeldDistance * kWeldDistance;
        });
        if (!near) {
            kept.push_back(p);
        }
    }
    return kept;
}

std::vector<glm::vec2> Hull(std::vector<glm::vec2> points) {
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

float Area(const std::vector<glm::vec2>& hull) {
    float twice = 0;
    for (size_t i = 0; i < hull.size(); ++i) {
        const glm::vec2& a = hull[i];
        const glm::vec2& b = hull[(i + 1) % hull.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

}  // namespace

std::unique_ptr<b2PolygonShape> MakeConvexPolygon(std::vector<glm::vec2> points) {
    for (const glm::vec2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return nullptr;
        }
    }
    const std::vector<glm::vec2> hull = Hull(Welded(points));
    if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices) ||
        Area(hull) <= kMinArea) {
        return nullptr;
    }
    std::vector<b2Vec2> corners;
    for (const glm::vec2& p : hull) {
        corners.emplace_back(p.x, p.y);
    }
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(corners.data(), static_cast<int32>(corners.size()));
    return shape;
}

}  // namespace rs
