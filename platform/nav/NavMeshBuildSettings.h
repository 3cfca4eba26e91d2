#pragma once

#include "platform/runtime/Fields.h"

namespace rs {

// How finely the navigation mesh samples the scene and which agent it is carved for.
struct NavMeshBuildSettings {
    RS_RECORD(NavMeshBuildSettings)
    float cellSize = 0.25f;      // horizontal sample spacing
    float cellHeight = 0.2f;     // vertical sample spacing
    float agentRadius = 0.5f;    // walls and obstacles are kept this far from the walkable area
    float agentHeight = 2.0f;    // clearance needed above the floor
    float agentMaxClimb = 0.4f;  // steps this high are walked over
    float agentMaxSlope = 45.0f;
    int minRegionCells = 64;  // smaller islands of floor are dropped
    RS_FIELDS(RS_F(cellSize), RS_F(cellHeight), RS_F(agentRadius), RS_F(agentHeight), RS_F(agentMaxClimb),
              RS_F(agentMaxSlope), RS_F(minRegionCells))
};

}  // namespace rs
