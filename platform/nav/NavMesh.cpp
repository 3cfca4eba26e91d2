/*
 * Turns walkable boxes and obstacles into a single-tile Detour mesh, using Recast for the voxel
 * work, and answers nearest-point and path-length questions on it. Build runs a fixed chain in
 * which each stage reads the one before: config, heightfield, compact heightfield, obstacle cuts,
 * erosion, regions, contours, polygons, detail, packed tile. A failing stage writes its reason to
 * error and returns null, while the intermediate data is released by BuildStages. The finished
 * object owns the mesh and a query bound to it, and the two lookup methods work through that
 * query.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace rs {

namespace {

// Detour stores at most six vertices per polygon and refuses tile data built with more.
constexpr int kMaxVerticesPerPolygon = 6;
// Size of the node pool the query's path searches draw from.
constexpr int kQueryNodes = 2048;
constexpr int kMaxCorners = 128;

// Recast objects come from its own allocator, so each is released by its matching rcFree function
// rather than by delete.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// The build's working data, freed whatever step fails.
struct BuildStages {
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid{rcAllocHeightfield()};
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact{rcAllocCompactHeightfield()};
    std::unique_ptr<rcContourSet, ContourDeleter> contours{rcAllocContourSet()};
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polygons{rcAllocPolyMesh()};
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail{rcAllocPolyMeshDetail()};
};

// Converts settings in world units into Recast's cell units. Height and radius round up so
// clearance is not underestimated, and climb rounds down so no step above the limit is accepted.
// With the default settings, height 2.0 / 0.2 gives 10 cells, climb 0.4 / 0.2 gives 2 and radius
// 0.5 / 0.25 gives 2. The divisions rely on Build having rejected cell sizes of zero or less.
rcConfig MakeConfig(const NavGeometry& geometry, const NavMeshBuildSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells, not square units: 64 cells of 0.25 by 0.25 cover 4 square units.
    cfg.minRegionArea = std::max(0, s.minRegionCells);
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = kMaxVerticesPerPolygon;
    cfg.detailSampleDist = s.cellSize * 6.0f;
    cfg.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(geometry.vertices().data(), geometry.vertexCount(), cfg.bmin, cfg.bmax);
    // Heights are sampled in whole cells and a flat floor lands on the cell boundary above it; the grid
    // is shifted so the main floor sits a hair below a boundary and its mesh height comes out exact.
    constexpr float kBelowBoundary = 0.01f;
    const float floor = geometry.floorHeight();
    // With the floor at 0, the lowest point at -1 and cells of 0.2, this is ceil(5.01) + 1 = 7.
    // The minimum becomes -(7 - 0.01) * 0.2 = -1.398, so the floor sits 6.99 cells up and rounds
    // to boundary 7, at height 0.002. The extra cell keeps the new minimum below the old one, so
    // no geometry falls under the grid.
    const float cellsBelow = std::ceil((floor - cfg.bmin[1]) / cfg.ch + kBelowBoundary) + 1.0f;
    cfg.bmin[1] = floor - (cellsBelow - kBelowBoundary) * cfg.ch;
    // Room above the floor for the clearance test.
    cfg.bmax[1] += s.agentHeight;
    // The grid size comes last because it depends on the final bounds.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

bool Rasterize(rcContext& ctx, const NavGeometry& geometry, const rcConfig& cfg, rcHeightfield& solid) {
    if (!rcCreateHeightfield(&ctx, solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return false;
    }
    // Triangles start as unwalkable, and the marking call below changes just those within the
    // slope limit.
    std::vector<unsigned char> areas(geometry.triangleCount(), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices().data(), geometry.vertexCount(),
                            geometry.triangles().data(), geometry.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, geometry.vertices().data(), geometry.vertexCount(),
                              geometry.triangles().data(), areas.data(), geometry.triangleCount(), solid,
                              cfg.walkableClimb)) {
        return false;
    }
    // The order matters: this filter makes low obstacles walkable again where they can be stepped
    // onto, so it runs before the ledge and clearance filters, which then have the last word on
    // those spans.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, solid);
    return true;
}

// Obstacles are cut out before the erosion, so agents keep their radius from them as from walls.
void CutObstacles(rcContext& ctx, const NavGeometry& geometry, const NavMeshBuildSettings& s,
                  rcCompactHeightfield& compact) {
    for (const NavObstacleVolume& obstacle : geometry.obstacles()) {
        std::vector<float> outline;
        for (const glm::vec2& p : obstacle.outline) {
            // The outline's height is a filler, since Recast tests the polygon in plan and takes
            // the vertical range from the two separate arguments. With an agent height of 2, a box
            // whose bottom is at 1 also blocks floor at 0, while one whose bottom is at 3 leaves
            // that floor walkable.
            outline.insert(outline.end(), {p.x, obstacle.bottom, p.y});
        }
        // Floor just under the obstacle is covered too, down to where an agent could stand beneath it.
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(obstacle.outline.size()),
                             obstacle.bottom - s.agentHeight, obstacle.top, RC_NULL_AREA, compact);
    }
}

}  // namespace

// The checks on the settings come before any conversion because MakeConfig divides by both cell
// sizes.
std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings,
                                        std::string& error) {
    if (geometry.empty()) {
        error = "no walkable surface";
        return nullptr;
    }
    if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.agentHeight <= 0 ||
        settings.agentRadius < 0) {
        error = "cell sizes and agent height must be positive";
        return nullptr;
    }
    // False turns off Recast's logging and timers, so failures are reported through error alone.
    rcContext ctx(false);
    const rcConfig cfg = MakeConfig(geometry, settings);
    BuildStages stages;
    if (!Rasterize(ctx, geometry, cfg, *stages.solid)) {
        error = "rasterising the surfaces failed";
        return nullptr;
    }
    rcCompactHeightfield& compact = *stages.compact;
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *stages.solid, compact)) {
        error = "building the compact heightfield failed";
        return nullptr;
    }
    CutObstacles(ctx, geometry, settings, compact);
    // Erosion must precede the distance field, and the regions are grown from that field; the
    // short-circuit stops at the first step that fails.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, compact) || !rcBuildDistanceField(&ctx, compact) ||
        !rcBuildRegions(&ctx, compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "partitioning the walkable area failed";
        return nullptr;
    }
    if (!rcBuildContours(&ctx, compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *stages.contours) ||
        !rcBuildPolyMesh(&ctx, *stages.contours, cfg.maxVertsPerPoly, *stages.polygons) ||
        !rcBuildPolyMeshDetail(&ctx, *stages.polygons, compact, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *stages.detail)) {
        error = "building the polygons failed";
        return nullptr;
    }
    rcPolyMesh& polys = *stages.polygons;
    // Having no polygons is not a failure to Recast, for example when erosion consumes a narrow
    // floor, so it is tested separately.
    if (polys.npolys == 0) {
        error = "no walkable area is left after the obstacles and the agent radius";
        return nullptr;
    }
    // Vertex indices are 16 bits wide and 0xffff marks an unused slot.
    if (polys.nverts >= 0xffff) {
        error = "the mesh has too many vertices for one tile; raise the cell size";
        return nullptr;
    }
    for (int i = 0; i < polys.npolys; ++i) {
        // Recast leaves the flags at zero, and a Detour filter passes a polygon only if it shares
        // a bit with the include flags. Without this step no query would find anything.
        polys.flags[i] = polys.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }
    const rcPolyMeshDetail& detail = *stages.detail;
    dtNavMeshCreateParams params{};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // These three are in world units, unlike the cell counts held in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    // The packed vertices are cell offsets from this minimum, so it must be the shifted one the
    // polygons were built with.
    std::copy(polys.bmin, polys.bmin + 3, params.bmin);
    std::copy(polys.bmax, polys.bmax + 3, params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "packing the navigation data failed";
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<NavMesh> navMesh(new NavMesh());
    navMesh->mesh_ = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands the buffer to the mesh once init succeeds, so it is freed by hand
    // only in this failure branch.
    if (!navMesh->mesh_ || dtStatusFailed(navMesh->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "loading the navigation data failed";
        return nullptr;
    }
    navMesh->query_ = dtAllocNavMeshQuery();
    if (!navMesh->query_ || dtStatusFailed(navMesh->query_->init(navMesh->mesh_, kQueryNodes))) {
        // Returning here destroys navMesh, whose destructor releases the mesh and its tile data.
        error = "creating the navigation query failed";
        return nullptr;
    }
    navMesh->filter_.setIncludeFlags(kWalkFlag);
    navMesh->filter_.setExcludeFlags(0);
    navMesh->polygonCount_ = polys.npolys;
    return navMesh;
}

// The query points into the mesh, so it goes first. Both calls accept null, which a half-finished
// Build can leave behind.
NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

std::optional<NavPoint> NavMesh::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const {
    NavPoint found;
    float nearest[3];
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    // Detour reports success with polygon 0 when the search box holds no matching polygon, so both
    // outcomes have to be tested.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter_, &found.polygon, nearest)) ||
        found.polygon == 0) {
        return std::nullopt;
    }
    found.position = {nearest[0], nearest[1], nearest[2]};
    return found;
}

// Adds up the legs between the corners of the pulled-tight path. From (0,0,0) by way of (3,0,0) to
// (3,0,4) gives 3 + 4 = 7. An empty corridor, or a path query that yields no corners, gives the
// straight distance.
float NavMesh::CorridorLength(const glm::vec3& start, const glm::vec3& end, const dtPolyRef* corridor,
                              int count) const {
    if (count <= 0) {
        return glm::distance(start, end);
    }
    std::array<float, kMaxCorners * 3> corners{};
    int cornerCount = 0;
    const float from[3] = {start.x, start.y, start.z};
    const float to[3] = {end.x, end.y, end.z};
    // The corners include the start and, when the buffer suffices, the end, so the first leg and
    // the closing distance are then normally about zero.
    query_->findStraightPath(from, to, corridor, count, corners.data(), nullptr, nullptr, &cornerCount,
                             kMaxCorners);
    float length = 0;
    glm::vec3 previous = start;
    for (int i = 0; i < cornerCount; ++i) {
        const glm::vec3 corner(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    // A corridor with more turns than the buffer holds: the rest is counted as a straight line.
    return length + glm::distance(previous, end);
}

}  // namespace rs
