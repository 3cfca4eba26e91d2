#pragma once

#include <glm/glm.hpp>

#include "platform/nav/NavMesh.h"
#include "platform/runtime/Component.h"

namespace rs {

class NavigationSystem;

}  // namespace rs

struct dtCrowdAgent;

namespace rs {

// Moves its object over the navigation mesh among the other agents. While enabled it stands on the
// mesh (placed where its object is), steers toward its destination, and each frame writes its object's
// position and turns it toward its motion. Nothing moves at time scale 0. Moving the object by code
// puts the agent there too, as Warp does.
class NavMeshAgent : public Component {
    RS_COMPONENT(NavMeshAgent, Component)
public:
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;             // units per second
    float acceleration = 8.0f;      // units per second squared
    float angularSpeed = 120.0f;    // degrees per second the object turns toward its motion
    float stoppingDistance = 0.0f;  // the agent holds once its remaining walk is this short
    RS_FIELDS(RS_F(radius), RS_F(height), RS_F(speed), RS_F(acceleration), RS_F(angularSpeed),
              RS_F(stoppingDistance))

    // Plans a walk to the mesh point nearest target. False when the agent is not on the mesh or no
    // mesh point lies near target (the previous destination then stays).
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return destination_; }
    // Forgets the destination; the agent slows to a halt.
    void ResetPath();

    // A stopped agent keeps its path and slows to a halt; resuming walks on.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }

    // Puts the agent (and its object) at the mesh point nearest position and forgets the destination.
    // False, and nothing changes, when no mesh point is near.
    bool Warp(const glm::vec3& position);

    // Along the path; infinite while the path is still being searched; 0 without a destination.
    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const;
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    bool Halted() const { return stopped_ || holding_ || speed <= 0; }
    // Steps of the navigation system around each crowd update.
    void BeforeCrowdStep(NavigationSystem& nav);
    void AfterCrowdStep(const glm::vec3& position, const glm::vec3& moving, float dt);
    void FollowTransform();
    void UpdateHold(NavigationSystem& nav);
    void SyncTarget(NavigationSystem& nav);
    void RequestFullPath(NavigationSystem& nav);
    void Placed(int crowdIndex, const glm::vec3& position);
    void Unplaced();
    const dtCrowdAgent* crowdAgent() const;

    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    bool stopped_ = false;
    bool holding_ = false;
    bool warnedOffMesh_ = false;
    glm::vec3 destination_{0.0f};
    NavPoint target_;             // the mesh point the destination maps to
    glm::vec3 plannedFor_{0.0f};  // the target of the last full path search
    bool planned_ = false;
    glm::vec3 lastWritten_{0.0f};
};

}  // namespace rs
