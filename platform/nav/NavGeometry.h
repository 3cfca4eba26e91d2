#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace rs {

// A volume that keeps agents out: its outline on the ground (convex, world X/Z) and its height range.
struct NavObstacleVolume {
    std::vector<glm::vec2> outline;
    float bottom = 0;
    float top = 0;
};

// World-space input of a navigation mesh build: walkable triangles and blocking volumes.
class NavGeometry {
public:
    // A box given in an object's frame (centre and size), placed in the world by localToWorld.
    void AddWalkableBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size);
    void AddObstacleBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size);

    const std::vector<float>& vertices() const { return vertices_; }  // x, y, z per vertex
    const std::vector<int>& triangles() const { return triangles_; }  // three vertex indices each
    const std::vector<NavObstacleVolume>& obstacles() const { return obstacles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    bool empty() const { return triangles_.empty(); }
    // Height of the top of the first walkable box: the mesh is sampled so this floor comes out exact.
    float floorHeight() const { return floorHeight_; }

private:
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);

    std::vector<float> vertices_;
    std::vector<int> triangles_;
    std::vector<NavObstacleVolume> obstacles_;
    float floorHeight_ = 0;
};

}  // namespace rs
