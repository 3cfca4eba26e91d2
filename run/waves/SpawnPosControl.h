#pragma once

#include <glm/glm.hpp>

#include "run/waves/ESpawnType.h"

// Where member i of a group of n comes in, as an offset from the tank on the ground plane. A group
// of one always comes in straight ahead of the tank, whatever its pattern.
class SpawnPosControl {
public:
    static constexpr glm::vec3 kAhead{0.0f, 0.0f, 14.0f};

    glm::vec3 GetSpawnPosByType(int i, int n, ESpawnType type) const;
    glm::vec3 PosRandomCircleEdge() const;
    glm::vec3 PosRandom() const;
    glm::vec3 PosSquareTop(int i, int n) const;
    glm::vec3 PosSquareBot(int i, int n) const;
    glm::vec3 PosSquareLeft(int i, int n) const;
    glm::vec3 PosSquareRight(int i, int n) const;
    glm::vec3 PosXpos(int i, int n) const;
    // A summoned enemy around a centre (absolute, on the ground).
    glm::vec3 RandomCircleEnemy(float radius, const glm::vec3& centre) const;

    // The grid point of member i of n, centred on the origin.
    static glm::vec2 GridPoint(int i, int n);

private:
    static glm::vec3 OnCircle(int i, int n, float radius, float zShift);
};
