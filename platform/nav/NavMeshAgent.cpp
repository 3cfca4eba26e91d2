/*
 * Couples a scene object to one agent of the Detour crowd, identified by crowdIndex_, where -1
 * means not placed. The navigation system hands out the index through Placed and withdraws it
 * through Unplaced. Around a crowd step it calls FollowTransform, then BeforeCrowdStep, then
 * AfterCrowdStep, which writes the result back to the object. A destination is kept apart from the
 * crowd's own target, so it outlives a rebuilt crowd, and SyncTarget brings the two into line.
 */
#include "platform/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <cmath>
#include <limits>

#include "platform/nav/NavigationSystem.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"

namespace rs {

RS_REGISTER_COMPONENT(NavMeshAgent);

namespace {

// Moves smaller than this are the agent's own rounding, not someone else moving the object.
constexpr float kMovedByCodeDistance = 1e-3f;
// Slower than this the object keeps its facing.
constexpr float kTurningSpeed = 0.05f;
// A followed destination counts as reached by the path when it ends this close to it.
constexpr float kTargetTolerance = 0.05f;

// Distance in plan, ignoring height.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

bool Pending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Walk left to the end of the path through the agent's steering corners; infinite when the end lies
// beyond them.
float DistanceThroughCorners(const dtCrowdAgent& agent) {
    // The crowd keeps just the next few corners. Without the end flag on the last one the sum
    // would be too short, and the infinite result keeps UpdateHold from stopping early.
    if (agent.ncorners == 0 || !(agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        return std::numeric_limits<float>::infinity();
    }
    float length = 0;
    glm::vec3 previous(agent.npos[0], agent.npos[1], agent.npos[2]);
    for (int i = 0; i < agent.ncorners; ++i) {
        const glm::vec3 corner(agent.cornerVerts[i * 3], agent.cornerVerts[i * 3 + 1],
                               agent.cornerVerts[i * 3 + 2]);
        length += glm::distance(previous, corner);
        previous = corner;
    }
    return length;
}

}  // namespace

// A valid index implies a live crowd, because dropping the crowd unplaces the registered agents
// first.
const dtCrowdAgent* NavMeshAgent::crowdAgent() const {
    const NavigationSystem* nav = NavigationSystem::Current();
    return nav && isOnNavMesh() ? nav->crowd()->getAgent(crowdIndex_) : nullptr;
}

void NavMeshAgent::OnEnable() {
    if (NavigationSystem* nav = NavigationSystem::Current()) {
        nav->Register(this);
    }
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* nav = NavigationSystem::Current()) {
        nav->Unregister(this);
    }
    // Enabling again starts without a destination, whereas stopped_ keeps its value.
    hasDestination_ = false;
    holding_ = false;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavigationSystem* nav = NavigationSystem::Current();
    if (!nav || !isOnNavMesh()) {
        return false;
    }
    const std::optional<NavPoint> spot =
        nav->navMesh()->FindNearest(target, nav->crowdSettings().queryHalfExtents);
    // No field has been written yet, so a failed call leaves the earlier destination in force.
    if (!spot) {
        return false;
    }
    // The requested point is stored beside its mesh point so that Placed can map it again,
    // possibly onto a different mesh.
    destination_ = target;
    target_ = *spot;
    hasDestination_ = true;
    SyncTarget(*nav);
    return true;
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    holding_ = false;
    // Makes the next SetDestination run a full search, even to the same spot.
    planned_ = false;
    if (isOnNavMesh()) {
        NavigationSystem::Current()->crowd()->resetMoveTarget(crowdIndex_);
    }
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavigationSystem* nav = NavigationSystem::Current();
    if (!nav) {
        return false;
    }
    const bool hadDestination = hasDestination_;
    // Cleared before the call because Placed, reached through WarpAgent, would otherwise request
    // the old destination again. A failed warp restores it.
    hasDestination_ = false;
    if (!nav->WarpAgent(*this, position)) {
        hasDestination_ = hadDestination;
        return false;
    }
    return true;
}

float NavMeshAgent::remainingDistance() const {
    const dtCrowdAgent* agent = crowdAgent();
    if (!agent || !hasDestination_) {
        return 0;
    }
    // A failed search also reads as infinite, not just one in progress.
    if (agent->targetState != DT_CROWDAGENT_TARGET_VALID) {
        return std::numeric_limits<float>::infinity();
    }
    const dtPathCorridor& corridor = agent->corridor;
    const float* end = corridor.getTarget();
    return NavigationSystem::Current()->navMesh()->CorridorLength(
        glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]), glm::vec3(end[0], end[1], end[2]),
        corridor.getPath(), corridor.getPathCount());
}

bool NavMeshAgent::hasPath() const {
    const dtCrowdAgent* agent = crowdAgent();
    return agent && hasDestination_ && agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavMeshAgent::pathPending() const {
    const dtCrowdAgent* agent = crowdAgent();
    return agent && hasDestination_ && Pending(agent->targetState);
}

glm::vec3 NavMeshAgent::velocity() const {
    const dtCrowdAgent* agent = crowdAgent();
    return agent ? glm::vec3(agent->vel[0], agent->vel[1], agent->vel[2]) : glm::vec3(0.0f);
}

// Sets both the current velocity and the one the crowd accelerates toward, so the agent carries on
// at this speed. RecreateCrowd needs it because newly added crowd agents start at rest.
void NavMeshAgent::SetVelocity(const glm::vec3& velocity) {
    if (!isOnNavMesh()) {
        return;
    }
    dtCrowdAgent* agent = NavigationSystem::Current()->crowd()->getEditableAgent(crowdIndex_);
    const float v[3] = {velocity.x, velocity.y, velocity.z};
    dtVcopy(agent->vel, v);
    dtVcopy(agent->nvel, v);
}

void NavMeshAgent::BeforeCrowdStep(NavigationSystem& nav) {
    // The hold is decided first because ParamsFor turns it into a maximum speed of zero.
    // Parameters are sent again before each step, so changes to the public fields take effect
    // there.
    UpdateHold(nav);
    if (hasDestination_) {
        SyncTarget(nav);
    }
    const dtCrowdAgentParams params = nav.ParamsFor(*this);
    nav.crowd()->updateAgentParameters(crowdIndex_, &params);
}

void NavMeshAgent::AfterCrowdStep(const glm::vec3& position, const glm::vec3& moving, float dt) {
    Transform* t = transform();
    t->SetPosition(position);
    // Remembered so that FollowTransform can tell this write from a move made by other code.
    lastWritten_ = position;
    if (glm::length(glm::vec2(moving.x, moving.z)) < kTurningSpeed) {
        return;
    }
    // With x before z, motion along +z is heading 0 and along +x is 90 degrees. At 120 degrees per
    // second and a dt of 0.1 the object turns by at most 12 degrees. The rotation is built from
    // yaw alone, so it holds no tilt.
    const float heading = std::atan2(moving.x, moving.z) * Math::kRad2Deg;
    const float yaw = Math::MoveTowardsAngle(t->yaw(), heading, angularSpeed * dt);
    t->SetRotation(Math::AngleAxis(yaw, {0, 1, 0}));
}

void NavMeshAgent::FollowTransform() {
    const glm::vec3 position = transform()->position();
    if (glm::distance(position, lastWritten_) > kMovedByCodeDistance) {
        const bool hadDestination = hasDestination_;
        const glm::vec3 destination = destination_;
        // If no mesh lies near the new place, the agent keeps its crowd position and
        // AfterCrowdStep puts the object back there.
        if (Warp(position) && hadDestination) {
            // Moved by someone else: the walk goes on from the new place.
            SetDestination(destination);
        }
    }
}

void NavMeshAgent::UpdateHold(NavigationSystem& nav) {
    const dtCrowdAgent* agent = nav.crowd()->getAgent(crowdIndex_);
    if (!hasDestination_ || agent->targetState != DT_CROWDAGENT_TARGET_VALID || stoppingDistance <= 0) {
        holding_ = false;
        return;
    }
    // Braking starts early enough to come to rest at the stopping distance rather than past it.
    const float moving = glm::length(glm::vec2(agent->vel[0], agent->vel[2]));
    // Braking distance is v² / 2a: at speed 3.5 and acceleration 8 it is 12.25 / 16, about 0.77.
    // With a stopping distance of 1 the hold begins some 1.77 units before the end. It is worked
    // out anew each step, so a destination that moves away releases it.
    const float braking = acceleration > 0 ? moving * moving / (2.0f * acceleration) : 0.0f;
    holding_ = DistanceThroughCorners(*agent) <= stoppingDistance + braking;
}

void NavMeshAgent::SyncTarget(NavigationSystem& nav) {
    dtCrowdAgent* agent = nav.crowd()->getEditableAgent(crowdIndex_);
    const unsigned char state = agent->targetState;
    // The distance is measured from the last searched target, not the last slid one, so small
    // moves add up. With a replanDistance of 2 and moves of 0.5 in one direction, the fifth move
    // triggers a search.
    if (!planned_ || state == DT_CROWDAGENT_TARGET_NONE || state == DT_CROWDAGENT_TARGET_FAILED ||
        state == DT_CROWDAGENT_TARGET_VELOCITY ||
        glm::distance(target_.position, plannedFor_) > nav.crowdSettings().replanDistance) {
        RequestFullPath(nav);
        return;
    }
    if (state != DT_CROWDAGENT_TARGET_VALID) {
        return;  // a search is under way; the target is followed once it has a path
    }
    const float* current = agent->corridor.getTarget();
    if (glm::distance(glm::vec3(current[0], current[1], current[2]), target_.position) <= kTargetTolerance) {
        return;
    }
    // A short move of the destination: slide the path's end along the mesh instead of searching anew.
    const float wanted[3] = {target_.position.x, target_.position.y, target_.position.z};
    const NavMesh& mesh = *nav.navMesh();
    // The slide can end early at a wall, so success alone is not enough and the reached point is
    // compared with the wanted one.
    if (agent->corridor.moveTargetPosition(wanted, mesh.query(), nav.crowd()->getFilter(0))) {
        const float* moved = agent->corridor.getTarget();
        if (FlatDistance(glm::vec3(moved[0], moved[1], moved[2]), target_.position) <= kTargetTolerance) {
            // The crowd plans again from its own copy of the target when a path breaks, so that
            // copy must follow the slid end.
            agent->targetRef = agent->corridor.getLastPoly();
            dtVcopy(agent->targetPos, moved);
            return;
        }
    }
    // The slide fell short, so a new search replaces the partly moved path.
    RequestFullPath(nav);
}

void NavMeshAgent::RequestFullPath(NavigationSystem& nav) {
    const float at[3] = {target_.position.x, target_.position.y, target_.position.z};
    nav.crowd()->requestMoveTarget(crowdIndex_, target_.polygon, at);
    plannedFor_ = target_.position;
    planned_ = true;
}

// Runs after the agent is added to a crowd, whether first placed, warped or carried over. The new
// crowd agent has no target, so planned_ is cleared and a remembered destination is requested
// again.
void NavMeshAgent::Placed(int crowdIndex, const glm::vec3& position) {
    crowdIndex_ = crowdIndex;
    planned_ = false;
    holding_ = false;
    warnedOffMesh_ = false;
    transform()->SetPosition(position);
    lastWritten_ = position;
    if (hasDestination_) {
        SetDestination(destination_);
    }
}

// The destination stays, which lets a later Placed resume the walk.
void NavMeshAgent::Unplaced() {
    crowdIndex_ = -1;
    planned_ = false;
    holding_ = false;
}

}  // namespace rs
