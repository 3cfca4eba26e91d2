#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Fields.h"

namespace rs {

// Steering quality and cost of the agents' crowd. The defaults are tuned for a full arena of chasing
// enemies: coarse avoidance sampling (5 directions, 2 rings, 2 passes instead of 7/2/5), neighbours
// looked for within 5 radii instead of 12, steering at 30 Hz. That cuts the crowd's cost for 90
// agents to about a third; raise them for smoother local avoidance at a higher price per agent.
struct NavCrowdSettings {
    RS_RECORD(NavCrowdSettings)
    int initialCapacity = 128;             // the crowd grows past this on demand
    float maxAgentRadius = 1.0f;           // grows with the largest agent added
    float collisionQueryFactor = 5.0f;     // neighbours and walls are looked for within radius x this
    float pathOptimizationFactor = 30.0f;  // the path is straightened within radius x this
    float separationWeight = 2.0f;
    bool anticipateTurns = true;
    bool obstacleAvoidance = true;
    bool separation = true;
    bool optimizeVisibility = true;
    bool optimizeTopology = true;
    // Velocity sampling of the local avoidance: directions, rings and refinement passes.
    int avoidanceDivisions = 5;
    int avoidanceRings = 2;
    int avoidanceDepth = 2;
    // A moving destination is followed along the current path until it has moved this far from the
    // point last planned for; then a fresh path is searched.
    float replanDistance = 1.0f;
    // The crowd steers at most this often (seconds of game time, 0 = every frame); in the frames between,
    // agents glide on at their last velocity.
    float updateInterval = 1.0f / 30.0f;
    glm::vec3 queryHalfExtents{2.0f, 4.0f, 2.0f};  // how far from the mesh a point may lie to be placed on it
    RS_FIELDS(RS_F(initialCapacity), RS_F(maxAgentRadius), RS_F(collisionQueryFactor),
              RS_F(pathOptimizationFactor), RS_F(separationWeight), RS_F(anticipateTurns),
              RS_F(obstacleAvoidance), RS_F(separation), RS_F(optimizeVisibility), RS_F(optimizeTopology),
              RS_F(avoidanceDivisions), RS_F(avoidanceRings), RS_F(avoidanceDepth), RS_F(replanDistance),
              RS_F(updateInterval), RS_F(queryHalfExtents))
};

}  // namespace rs
