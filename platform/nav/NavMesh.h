#pragma once

#include <memory>
#include <optional>
#include <string>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/glm.hpp>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshBuildSettings.h"

namespace rs {

// A point on the navigation mesh and the polygon it lies in.
struct NavPoint {
    dtPolyRef polygon = 0;
    glm::vec3 position{0.0f};
};

// A built navigation mesh (one tile) with the query object the agents and callers share.
class NavMesh {
public:
    static constexpr unsigned short kWalkFlag = 1;

    // Returns none, with the reason in error, when the geometry holds no walkable floor or a build
    // step fails.
    static std::unique_ptr<NavMesh> Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings,
                                          std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point of the mesh within halfExtents of point.
    std::optional<NavPoint> FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const;
    // Length of the straightened walk from start to end through a corridor of polygons.
    float CorridorLength(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* corridor,
                         int count) const;

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const { return filter_; }
    int polygonCount() const { return polygonCount_; }

private:
    NavMesh() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    int polygonCount_ = 0;
};

}  // namespace rs
