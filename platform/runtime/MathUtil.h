#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rs {

// Game maths with the exact rules the game's formulas rely on.
namespace Math {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kEpsilon = 1e-5f;

// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
float Round(float value);
int RoundToInt(float value);
// Toward zero: 2.9 -> 2, -2.9 -> -2.
int TruncToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

float Clamp(float value, float low, float high);
int Clamp(int value, int low, int high);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
bool Approximately(float a, float b);
float Sign(float value);  // 1 for zero and above, as the game expects

glm::vec3 Normalize(const glm::vec3& v);  // zero stays zero
glm::vec2 Normalize(const glm::vec2& v);
float Magnitude(const glm::vec3& v);
float Distance(const glm::vec3& a, const glm::vec3& b);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);  // t clamped
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);
glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength);
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal);
// Degrees between two vectors; 0 when either is zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// Rotations: Euler angles in degrees applied Z, then X, then Y.
glm::quat Euler(const glm::vec3& degrees);
glm::quat Euler(float x, float y, float z);
glm::vec3 ToEuler(const glm::quat& rotation);  // each angle in 0..360
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Rotation turning +Z toward forward with +Y toward up; identity for a zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);  // t clamped to 0..1
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// 2 * acos(min(1, |dot|)) in degrees.
float Angle(const glm::quat& a, const glm::quat& b);

// Convex hull by the monotone chain: counter-clockwise, without repeated points.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points);

}  // namespace Math

}  // namespace rs
