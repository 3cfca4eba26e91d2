/*
 * Supplies the scalar, angle, vector and quaternion arithmetic of the runtime. Functions that take
 * or return angles use degrees and convert to radians only around the trigonometric calls.
 * Degenerate input, such as a zero vector or an empty range, mostly gets a fixed fallback result
 * instead of a division by zero.
 */
#include "platform/runtime/MathUtil.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace rs::Math {

float Round(float value) {
    const float floor = std::floor(value);
    const float diff = value - floor;
    if (diff > 0.5f) {
        return floor + 1.0f;
    }
    if (diff < 0.5f) {
        return floor;
    }
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int RoundToInt(float value) {
    return static_cast<int>(Round(value));
}
int TruncToInt(float value) {
    // Drops the fraction towards zero: -1.5 gives -1, where FloorToInt gives -2.
    return static_cast<int>(std::trunc(value));
}
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}
int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}
float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    // An empty range gives 0 instead of dividing by zero. A reversed range works: from 10 to 0,
    // the value 2.5 gives 0.75.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents overshoot: 9 towards 10 by 3 gives 10, not 12.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    // Because floor rounds down, negative input wraps upwards: -30 with length 360 gives 330. The
    // clamp catches rounding at the edges.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One full period is there and back. With length 3, t = 4 gives r = 4 and a result of 2.
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Picks the shorter way round: from 10 to 350 the difference 340 becomes -20. A half turn
    // stays +180.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // The target is re-expressed next to current, so the result may leave 0..360: 350 towards 30
    // by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and never drops below
    // roughly 9.5e-7, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

float Sign(float value) {
    // Zero counts as positive, so the result is never 0.
    return value >= 0.0f ? 1.0f : -1.0f;
}

glm::vec3 Normalize(const glm::vec3& v) {
    const float length = glm::length(v);
    // Vectors too short to have a reliable direction become zero.
    return length > kEpsilon ? v / length : glm::vec3(0.0f);
}

glm::vec2 Normalize(const glm::vec2& v) {
    const float length = glm::length(v);
    return length > kEpsilon ? v / length : glm::vec2(0.0f);
}

float Magnitude(const glm::vec3& v) {
    return glm::length(v);
}
float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b);
}
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    const glm::vec3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test matters when maxDistance is negative: it prevents a division by zero below.
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength) {
    const float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal) {
    const float lengthSquared = glm::dot(normal, normal);
    // Dividing by the squared length lets the normal have any length. For v (1,1,0) and normal
    // (0,2,0) the result is (1,0,0).
    return lengthSquared < 1e-12f ? v : v - normal * (glm::dot(v, normal) / lengthSquared);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio just past 1, where acos would return NaN.
    const float cosine = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    const glm::vec3 cross = glm::cross(from, to);
    // The sign follows the axis: from x to y is +90 about z and -90 about the opposite axis.
    return glm::dot(axis, cross) < 0.0f ? -unsignedAngle : unsignedAngle;
}

glm::quat Euler(float x, float y, float z) {
    const glm::quat qx = glm::angleAxis(x * kDeg2Rad, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(y * kDeg2Rad, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(z * kDeg2Rad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: the rotation goes about z, then x, then y. ToEuler relies
    // on this order.
    return glm::normalize(qy * qx * qz);
}

glm::quat Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which is folded back to 0.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::vec3 ToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float r12 = m[2][1];
    const float sx = Clamp(-r12, -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y;
    float z;
    // Near x = ±90 the y and z rotations turn about the same line and cannot be told apart. The
    // other branch sets z to 0 and gives the whole turn to y.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(degrees * kDeg2Rad, Normalize(axis));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = Normalize(forward);
    if (glm::dot(f, f) == 0.0f) {
        return glm::quat(1, 0, 0, 0);
    }
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Forward parallel to up: any right axis perpendicular to forward will do.
        r = glm::cross(std::fabs(f.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    // Up is rebuilt from forward and right, so the three axes are perpendicular even if the given
    // up was tilted.
    const glm::vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, t);
}
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negation are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::fabs(glm::dot(a, b));
    return 2.0f * std::acos(std::min(1.0f, dot)) * kRad2Deg;
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // The fraction of the way to go: 30 degrees allowed out of 90 gives 1/3. The cap at 1 prevents
    // overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = Normalize(from);
    const glm::vec3 b = Normalize(to);
    if (glm::dot(a, a) == 0.0f || glm::dot(b, b) == 0.0f) {
        return glm::quat(1, 0, 0, 0);
    }
    return glm::rotation(a, b);
}

std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    if (points.size() < 3) {
        return points;
    }
    const auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    // The scan below needs the points ordered by x, then by y, so that it can build the lower edge
    // going right and the upper edge coming back.
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<glm::vec2> hull(points.size() * 2);
    size_t k = 0;
    for (const glm::vec2& p : points) {
        // Removes the last point while it makes no left turn, which also drops points lying on a
        // straight edge. The hull therefore runs counter-clockwise.
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0) {
            --k;
        }
        hull[k++] = p;
    }
    // The loop's test lowers i before use, so the scan starts at the second-to-last point. The
    // bound lower keeps it from removing points of the finished lower edge.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The upper edge ends on the starting point again, so that copy is cut. A unit square with a
    // point in its middle reaches k = 5 and returns its 4 corners.
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

}  // namespace rs::Math
