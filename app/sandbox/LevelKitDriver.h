#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace rs {
class World;
}

// Plays the LevelKit level headless: walks the tank onto the wave, pickup and objective triggers
// in turn, then after every pickup in sight, holding the middle of the range between them, and
// fires the auto-aimed gun at every frame.
class LevelKitDriver {
public:
    void BeforeFrame(rs::World& world);

    int waypointsReached() const { return next_; }

private:
    static constexpr float kReach = 0.8f;
    static constexpr int kLookEvery = 10;  // frames between two looks for pickups

    bool Steer(const glm::vec3& from, const glm::vec3& to) const;
    static bool NearestPickup(rs::World& world, const glm::vec3& from, glm::vec3& at);

    std::vector<glm::vec3> waypoints_{{0, 0, -6}, {6, 0, -6}, {6, 0, 0}};
    glm::vec3 hold_{2, 0, -4};
    size_t next_ = 0;
    int frame_ = 0;
    bool hasPickup_ = false;
    glm::vec3 pickup_{0.0f};
};
