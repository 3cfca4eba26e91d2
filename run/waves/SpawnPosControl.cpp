/*
 * Turns a member's index, its group size and a pattern into an offset on the ground plane, with y
 * at 0. Ring patterns space members evenly by angle, square patterns shift a shared grid to one
 * side of the tank, and the random ones ignore the index. Nothing is stored between calls, so
 * members can be placed in any order. RandomCircleEnemy stands apart: it works from a centre given
 * by the caller and returns a position around that.
 */
#include "run/waves/SpawnPosControl.h"

#include <cmath>

#include "platform/runtime/Random.h"

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// A direction on the ground plane, each as likely.
glm::vec2 RandomDirection() {
    const float angle = rs::Random::Range(0.0f, kTwoPi);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

glm::vec3 SpawnPosControl::GetSpawnPosByType(int i, int n, ESpawnType type) const {
    // Comes before the switch so that it overrides even the random patterns.
    if (n == 1) {
        return kAhead;
    }
    switch (type) {
        case ESpawnType::RandomCircle:
            return PosRandomCircleEdge();
        case ESpawnType::CircleCenter:
            return OnCircle(i, n, 10.0f, 0.0f);
        case ESpawnType::CircleTop:
            // The ring grows with the group to keep members apart: 17 members stand on a radius of
            // 10.
            return OnCircle(i, n, static_cast<float>(n) / 1.7f, 14.0f);
        case ESpawnType::CircleBot:
            return OnCircle(i, n, static_cast<float>(n) / 1.7f, -13.0f);
        case ESpawnType::FullRandom:
            return PosRandom();
        case ESpawnType::SquareTop:
            return PosSquareTop(i, n);
        case ESpawnType::SquareBot:
            return PosSquareBot(i, n);
        case ESpawnType::SquareLeft:
            return PosSquareLeft(i, n);
        case ESpawnType::SquareRight:
            return PosSquareRight(i, n);
        case ESpawnType::Xpos:
            return PosXpos(i, n);
    }
    // Reached only by a value outside the listed patterns, and puts the member at the tank itself.
    return glm::vec3(0.0f);
}

// Member 0 stands at the +z end of the ring and the rest follow towards +x; with n = 4, member 1
// is at x = radius, z = zShift. A group size of 0 would divide by zero.
glm::vec3 SpawnPosControl::OnCircle(int i, int n, float radius, float zShift) {
    const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(n);
    return {radius * std::sin(a), 0.0f, radius * std::cos(a) + zShift};
}

// The point 15 units out is loosened by up to 3 on each axis, so the real distance runs from about
// 10.8 to 19.2.
glm::vec3 SpawnPosControl::PosRandomCircleEdge() const {
    const glm::vec2 direction = RandomDirection();
    const float x = rs::Random::Range(15.0f * direction.x - 3.0f, 15.0f * direction.x + 3.0f);
    const float z = rs::Random::Range(15.0f * direction.y - 3.0f, 15.0f * direction.y + 3.0f);
    return {x, 0.0f, z};
}

glm::vec3 SpawnPosControl::PosRandom() const {
    const float x = rs::Random::Range(-17.0f, 17.0f);
    const float z = rs::Random::Range(-17.0f, 17.0f);
    return {x, 0.0f, z};
}

// Fills rows from the low corner, with the spacing growing with the group. For n = 5 there are 3
// columns, size is 3.85 and step 1.92, so member 4 lands in column 1, row 1, at about (0, 0). n
// must be at least 1, since no columns would mean an integer division by zero.
glm::vec2 SpawnPosControl::GridPoint(int i, int n) {
    const auto columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    const float size = static_cast<float>(n) / 1.3f;
    // A group of one has no grid; it is placed ahead of the tank before this is reached.
    const float step = n > 1 ? size / std::sqrt(static_cast<float>(n - 1)) : 0.0f;
    const int column = i % columns;
    const int row = i / columns;
    return {step * static_cast<float>(column) - size / 2.0f, step * static_cast<float>(row) - size / 2.0f};
}

// The grid's second coordinate becomes z, here and in the other square patterns.
glm::vec3 SpawnPosControl::PosSquareTop(int i, int n) const {
    const glm::vec2 grid = GridPoint(i, n);
    return {grid.x, 0.0f, grid.y + 14.0f};
}

glm::vec3 SpawnPosControl::PosSquareBot(int i, int n) const {
    const glm::vec2 grid = GridPoint(i, n);
    return {grid.x, 0.0f, grid.y - 13.0f};
}

glm::vec3 SpawnPosControl::PosSquareLeft(int i, int n) const {
    const glm::vec2 grid = GridPoint(i, n);
    return {grid.x - 13.0f, 0.0f, grid.y};
}

glm::vec3 SpawnPosControl::PosSquareRight(int i, int n) const {
    const glm::vec2 grid = GridPoint(i, n);
    return {grid.x + 13.0f, 0.0f, grid.y};
}

glm::vec3 SpawnPosControl::PosXpos(int i, int n) const {
    static constexpr glm::vec2 kCorners[] = {
        {-13.0f, -13.0f}, {-13.0f, 13.0f}, {13.0f, -13.0f}, {13.0f, 13.0f}};
    const glm::vec2 grid = GridPoint(i, n);
    // Picked anew for each member, so one group is spread over the four corners.
    const glm::vec2 corner = kCorners[rs::Random::Range(0, 4)];
    return {grid.x + corner.x, 0.0f, grid.y + corner.y};
}

glm::vec3 SpawnPosControl::RandomCircleEnemy(float radius, const glm::vec3& centre) const {
    const glm::vec2 direction = RandomDirection();
    const float x =
        rs::Random::Range(centre.x + radius * direction.x - 3.0f, centre.x + radius * direction.x + 3.0f);
    const float z =
        rs::Random::Range(centre.z + radius * direction.y - 3.0f, centre.z + radius * direction.y + 3.0f);
    return {x, 0.0f, z};
}
