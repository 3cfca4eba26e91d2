/*
 * Checks and reduces a set of points before Box2D sees them: finite values, then welding, then the
 * hull, then corner count and area. A null result is the one sign of failure, and callers have to
 * test for it.
 */
#include "platform/physics2d/ConvexPolygon2D.h"

#include "platform/runtime/MathUtil.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

namespace rs {

namespace {

// Corners closer than this are one corner, as the physics itself treats them.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
constexpr float kMinArea = 4.0f * b2_epsilon;

std::vector<glm::vec2> Welded(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> kept;
    for (const glm::vec2& p : points) {
        // Points are compared with those already kept, so the first of a close group survives.
        // Squared distances avoid a square root.
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const glm::vec2& k) {
            return glm::dot(p - k, p - k) < kWeldDistance * kWeldDistance;
        });
        if (!near) {
            kept.push_back(p);
        }
    }
    return kept;
}

// Shoelace formula, positive for counter-clockwise corners. The unit square sums to 2 and gives an
// area of 1.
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
    // This has to run before welding: a NaN is never near another point, so it would be kept as a
    // corner.
    for (const glm::vec2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            return nullptr;
        }
    }
    const std::vector<glm::vec2> hull = Math::ConvexHull(Welded(points));
    // Welding can leave too few corners: a box of zero height comes in with four points and goes
    // on with two.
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
