/*
 * Owns the navigation mesh and the Detour crowd, and moves the registered agents through them.
 * Build gathers the active surfaces and obstacles, has the mesh built, creates a crowd on it and
 * places the agents. AfterUpdate then takes in outside moves, steps the crowd at its interval and
 * writes positions back. Agents stay in agents_ while they have no place in the crowd, and
 * placedCount_ follows those that do. The crowd refers to the mesh, so it is dropped before the
 * mesh and created after it.
 */
#include "platform/nav/NavigationSystem.h"

#include <DetourCrowd.h>

#include <algorithm>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/World.h"

namespace rs {

namespace {

NavigationSystem* g_current = nullptr;

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

// The latest system constructed becomes the current one.
NavigationSystem::NavigationSystem() {
    g_current = this;
}

NavigationSystem::~NavigationSystem() {
    // Unplaces the agents still registered, so none keeps an index into a freed crowd.
    ClearNavMesh();
    // A newer system may have taken over, and its pointer must then survive.
    if (g_current == this) {
        g_current = nullptr;
    }
}

NavigationSystem* NavigationSystem::Current() {
    return g_current;
}

bool NavigationSystem::BuildNavMesh() {
    const bool built = Build();
    if (!built) {
        DevLog().error("navigation mesh not built: {}", noMeshReason_);
    }
    return built;
}

bool NavigationSystem::Build() {
    // The old mesh goes first, so a failed build leaves the system without one rather than with an
    // outdated one.
    ClearNavMesh();
    reportedNoMesh_ = false;
    World* world = World::Current();
    if (!world) {
        noMeshReason_ = "no world is loaded";
        return false;
    }
    NavGeometry geometry;
    for (const NavMeshSurface* surface : world->FindObjectsOfType<NavMeshSurface>()) {
        if (surface->isActiveAndEnabled()) {
            surface->AppendTo(geometry);
        }
    }
    // Tested before obstacles are added, since they cannot supply any floor.
    if (geometry.empty()) {
        noMeshReason_ = "no active NavMeshSurface declares walkable floor";
        return false;
    }
    for (const NavMeshObstacle* obstacle : world->FindObjectsOfType<NavMeshObstacle>()) {
        if (obstacle->isActiveAndEnabled()) {
            obstacle->AppendTo(geometry);
        }
    }
    mesh_ = NavMesh::Build(geometry, buildSettings_, noMeshReason_);
    if (!mesh_) {
        return false;
    }
    // The crowd fixes its largest radius and its capacity when initialised. Sizing it for the
    // agents already known avoids recreating it while they are placed below.
    float largest = crowdSettings_.maxAgentRadius;
    for (const NavMeshAgent* agent : agents_) {
        largest = std::max(largest, agent->radius);
    }
    RecreateCrowd(std::max<int>(crowdSettings_.initialCapacity, static_cast<int>(agents_.size())), largest);
    if (!crowd_) {
        noMeshReason_ = "the agents' crowd could not be created";
        return false;
    }
    // An empty reason means there is nothing for ReportNoMesh to explain.
    noMeshReason_.clear();
    for (NavMeshAgent* agent : agents_) {
        // An agent too far from the mesh does not fail the build; it stays registered and
        // AfterUpdate tries it again.
        TryPlace(*agent);
    }
    return true;
}

// Logs once per build or scene load, however many agents are affected, because reportedNoMesh_ is
// reset only there.
void NavigationSystem::ReportNoMesh(const NavMeshAgent& agent) {
    if (crowd_ || noMeshReason_.empty() || reportedNoMesh_) {
        return;
    }
    DevLog().error("navigation agent on '{}' cannot move: no navigation mesh ({})",
                   agent.gameObject()->name(), noMeshReason_);
    reportedNoMesh_ = true;
}

void NavigationSystem::ClearNavMesh() {
    DropCrowd();
    mesh_.reset();
}

void NavigationSystem::SetCrowdSettings(const NavCrowdSettings& settings) {
    crowdSettings_ = settings;
    if (crowd_) {
        // The limits do not shrink while a crowd exists, so a smaller setting cannot push out
        // agents already placed.
        RecreateCrowd(std::max(crowdCapacity_, settings.initialCapacity),
                      std::max(crowdRadius_, settings.maxAgentRadius));
    }
}

void NavigationSystem::AfterUpdate(float dt) {
    if (dt <= 0 || !crowd_) {
        return;
    }
    // Outside moves are taken in before the step, so that the crowd starts from where the objects
    // now are.
    for (NavMeshAgent* agent : agents_) {
        if (agent->isOnNavMesh()) {
            agent->FollowTransform();
        } else {
            TryPlace(*agent);
        }
    }
    // Time is not collected while nobody is placed, which spares the first agent an oversized
    // first step.
    if (placedCount_ == 0) {
        return;
    }
    sinceCrowdStep_ += dt;
    // With an interval of 0.05 and frames of 0.02, the step comes on the third frame and covers
    // the full 0.06. The small margin absorbs rounding in the sum, which could otherwise delay a
    // step by a frame.
    if (sinceCrowdStep_ + 1e-6f >= crowdSettings_.updateInterval) {
        for (NavMeshAgent* agent : agents_) {
            if (agent->isOnNavMesh()) {
                agent->BeforeCrowdStep(*this);
            }
        }
        crowd_->update(sinceCrowdStep_, nullptr);
        sinceCrowdStep_ = 0;
    }
    for (NavMeshAgent* agent : agents_) {
        if (agent->isOnNavMesh()) {
            const dtCrowdAgent* state = crowd_->getAgent(agent->crowdIndex_);
            const glm::vec3 velocity = ToVec(state->vel);
            // Between steps the object glides along its last velocity: 3.5 units per second, 0.02
            // seconds after a step, puts it 0.07 ahead. Right after a step the offset is zero.
            // Height is left out, so it changes with the steps alone.
            const glm::vec3 glide(velocity.x * sinceCrowdStep_, 0.0f, velocity.z * sinceCrowdStep_);
            agent->AfterCrowdStep(ToVec(state->npos) + glide, velocity, dt);
        }
    }
}

void NavigationSystem::SceneUnloading() {
    ClearNavMesh();
}

void NavigationSystem::SceneLoaded(const std::string& name) {
    const World* world = World::Current();
    const auto surfaces = world ? world->FindObjectsOfType<NavMeshSurface>() : std::vector<NavMeshSurface*>{};
    const bool declared = std::any_of(surfaces.begin(), surfaces.end(), [](const NavMeshSurface* surface) {
        return surface->isActiveAndEnabled();
    });
    if (declared) {
        BuildNavMesh();
        return;
    }
    // A scene without navigation builds nothing quietly; it is an error only once an agent needs it.
    ClearNavMesh();
    noMeshReason_ = "scene '" + name + "' declares no active NavMeshSurface";
    reportedNoMesh_ = false;
    for (const NavMeshAgent* agent : agents_) {
        ReportNoMesh(*agent);
    }
}

void NavigationSystem::Register(NavMeshAgent* agent) {
    // Agents are listed even when there is no mesh, so a later build can place them.
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) {
        agents_.push_back(agent);
    }
    if (crowd_) {
        TryPlace(*agent);
    } else {
        ReportNoMesh(*agent);
    }
}

void NavigationSystem::Unregister(NavMeshAgent* agent) {
    // Removal from the crowd needs the index, which Unplaced then clears.
    Remove(*agent);
    std::erase(agents_, agent);
}

dtCrowdAgentParams NavigationSystem::ParamsFor(const NavMeshAgent& agent) const {
    dtCrowdAgentParams params{};
    params.radius = std::max(0.0f, agent.radius);
    params.height = std::max(0.01f, agent.height);
    params.maxAcceleration = std::max(0.0f, agent.acceleration);
    // A halted agent gets a top speed of zero instead of losing its target, so it slows within its
    // acceleration and keeps its path.
    params.maxSpeed = agent.Halted() ? 0.0f : agent.speed;
    // The range grows with the radius, for example 0.5 * 12 = 6 for a factor of 12. The lower
    // bound keeps it positive for a zero radius, as Detour requires.
    params.collisionQueryRange = std::max(0.01f, params.radius * crowdSettings_.collisionQueryFactor);
    params.pathOptimizationRange = std::max(0.01f, params.radius * crowdSettings_.pathOptimizationFactor);
    params.separationWeight = crowdSettings_.separationWeight;
    unsigned char flags = 0;
    flags |= crowdSettings_.anticipateTurns ? DT_CROWD_ANTICIPATE_TURNS : 0;
    flags |= crowdSettings_.obstacleAvoidance ? DT_CROWD_OBSTACLE_AVOIDANCE : 0;
    flags |= crowdSettings_.separation ? DT_CROWD_SEPARATION : 0;
    flags |= crowdSettings_.optimizeVisibility ? DT_CROWD_OPTIMIZE_VIS : 0;
    flags |= crowdSettings_.optimizeTopology ? DT_CROWD_OPTIMIZE_TOPO : 0;
    params.updateFlags = flags;
    // Slot 0 is the one ApplyAvoidanceSettings fills, and filter 0 below is the one RecreateCrowd
    // sets up.
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    params.userData = nullptr;
    return params;
}

bool NavigationSystem::TryPlace(NavMeshAgent& agent) {
    if (!crowd_) {
        return false;
    }
    const glm::vec3 position = agent.transform()->position();
    const std::optional<NavPoint> spot = mesh_->FindNearest(position, crowdSettings_.queryHalfExtents);
    if (!spot) {
        // AfterUpdate retries unplaced agents each frame, so the flag limits this to one warning
        // until the agent is placed.
        if (!agent.warnedOffMesh_) {
            DevLog().warn("navigation agent on '{}' is not near the navigation mesh",
                          agent.gameObject()->name());
            agent.warnedOffMesh_ = true;
        }
        return false;
    }
    // A full crowd of 16 grows to 32, which keeps recreations rare as agents are added one by one.
    // Recreating can fail and leave no crowd, hence the second check.
    if (placedCount_ >= crowdCapacity_ || agent.radius > crowdRadius_) {
        RecreateCrowd(std::max(crowdCapacity_ * 2, placedCount_ + 1), std::max(crowdRadius_, agent.radius));
        if (!crowd_) {
            return false;
        }
    }
    const dtCrowdAgentParams params = ParamsFor(agent);
    const float at[3] = {spot->position.x, spot->position.y, spot->position.z};
    const int index = crowd_->addAgent(at, &params);
    if (index < 0) {
        return false;
    }
    ++placedCount_;
    agent.Placed(index, spot->position);
    return true;
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    if (agent.isOnNavMesh() && crowd_) {
        crowd_->removeAgent(agent.crowdIndex_);
        --placedCount_;
    }
    // Done even without a crowd, so the agent's own state is reset in either case.
    agent.Unplaced();
}

bool NavigationSystem::WarpAgent(NavMeshAgent& agent, const glm::vec3& position) {
    if (!crowd_ || std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) {
        return false;
    }
    // The new spot is found before anything is removed, so a target away from the mesh leaves the
    // agent as it was.
    const std::optional<NavPoint> spot = mesh_->FindNearest(position, crowdSettings_.queryHalfExtents);
    if (!spot) {
        return false;
    }
    if (!agent.isOnNavMesh()) {
        // TryPlace starts from the object's position, so the object has to be moved first.
        agent.transform()->SetPosition(spot->position);
        return TryPlace(agent);
    }
    // Removing first frees a slot, so the warp also works in a full crowd. One agent leaves and
    // one enters, so placedCount_ changes only if adding fails.
    crowd_->removeAgent(agent.crowdIndex_);
    const dtCrowdAgentParams params = ParamsFor(agent);
    const float at[3] = {spot->position.x, spot->position.y, spot->position.z};
    const int index = crowd_->addAgent(at, &params);
    if (index < 0) {
        --placedCount_;
        agent.Unplaced();
        return false;
    }
    agent.Placed(index, spot->position);
    return true;
}

// A crowd's capacity and largest radius are fixed at init, so changing either means building a new
// one. Placed agents are carried over with position and velocity, and Placed requests their
// destinations again.
void NavigationSystem::RecreateCrowd(int capacity, float maxAgentRadius) {
    struct Kept {
        NavMeshAgent* agent;
        glm::vec3 position;
        glm::vec3 velocity;
    };
    std::vector<Kept> kept;
    for (NavMeshAgent* agent : agents_) {
        if (agent->isOnNavMesh()) {
            const dtCrowdAgent* state = crowd_->getAgent(agent->crowdIndex_);
            // Copied by value because DropCrowd frees the crowd these states belong to.
            kept.push_back({agent, ToVec(state->npos), ToVec(state->vel)});
        }
    }
    DropCrowd();
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, maxAgentRadius, mesh_->mesh())) {
        DevLog().error("navigation crowd of {} agents could not be created", capacity);
        crowd_.reset();
        return;
    }
    crowdCapacity_ = capacity;
    crowdRadius_ = maxAgentRadius;
    // The crowd searches with its own filter, separate from the one in NavMesh, so the walk flag
    // is set here too.
    crowd_->getEditableFilter(0)->setIncludeFlags(NavMesh::kWalkFlag);
    ApplyAvoidanceSettings();
    for (const Kept& k : kept) {
        const dtCrowdAgentParams params = ParamsFor(*k.agent);
        const float at[3] = {k.position.x, k.position.y, k.position.z};
        const int index = crowd_->addAgent(at, &params);
        if (index < 0) {
            // The agent remains unplaced after DropCrowd and is tried again by AfterUpdate.
            continue;
        }
        ++placedCount_;
        k.agent->Placed(index, k.position);
        // Follows Placed because SetVelocity needs the new index.
        k.agent->SetVelocity(k.velocity);
    }
}

void NavigationSystem::DropCrowd() {
    // The indices are withdrawn before the crowd is freed, so isOnNavMesh stays a reliable sign
    // that a crowd exists.
    for (NavMeshAgent* agent : agents_) {
        agent->Unplaced();
    }
    crowd_.reset();
    crowdCapacity_ = 0;
    crowdRadius_ = 0;
    placedCount_ = 0;
}

void NavigationSystem::ApplyAvoidanceSettings() {
    // Starts from the crowd's present values, so the fields not set here keep their defaults.
    dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
    // Clamping comes before the narrowing cast, which would otherwise wrap: 300 becomes 32 here
    // instead of 44. The limits for divisions and rings match the size of Detour's sampling
    // pattern.
    params.adaptiveDivs = static_cast<unsigned char>(std::clamp(crowdSettings_.avoidanceDivisions, 1, 32));
    params.adaptiveRings = static_cast<unsigned char>(std::clamp(crowdSettings_.avoidanceRings, 1, 4));
    params.adaptiveDepth = static_cast<unsigned char>(std::clamp(crowdSettings_.avoidanceDepth, 1, 8));
    crowd_->setObstacleAvoidanceParams(0, &params);
}

}  // namespace rs
