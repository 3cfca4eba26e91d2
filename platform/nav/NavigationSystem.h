#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/nav/NavCrowdSettings.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/runtime/EngineSystem.h"

class dtCrowd;
struct dtCrowdAgentParams;

namespace rs {

class NavMeshAgent;

// The navigation facility: builds the scene's navigation mesh when a scene has loaded (from its
// NavMeshSurface and NavMeshObstacle components) and moves every enabled NavMeshAgent after the
// frame's updates. Construct one, add it to the engine, and keep it alive longer than the engine.
class NavigationSystem : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // The most recently constructed system still alive; agents register with it.
    static NavigationSystem* Current();

    // Builds from every active surface and obstacle of the current world and places the enabled
    // agents on the new mesh. False (and no mesh) when nothing walkable is declared or the build
    // fails; either is an error line in the developer log naming what failed.
    bool BuildNavMesh();
    void ClearNavMesh();
    const NavMesh* navMesh() const { return mesh_.get(); }

    const NavMeshBuildSettings& buildSettings() const { return buildSettings_; }
    void SetBuildSettings(const NavMeshBuildSettings& settings) { buildSettings_ = settings; }
    const NavCrowdSettings& crowdSettings() const { return crowdSettings_; }
    // Takes effect at once; agents keep their places, speeds and destinations.
    void SetCrowdSettings(const NavCrowdSettings& settings);

    int placedAgentCount() const { return placedCount_; }

    void AfterUpdate(float dt) override;
    void SceneUnloading() override;
    void SceneLoaded(const std::string& name) override;

private:
    friend class NavMeshAgent;
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    // The build without its log line; noMeshReason_ says what failed.
    bool Build();
    // Logs, once per scene, that an agent cannot move for want of a mesh.
    void ReportNoMesh(const NavMeshAgent& agent);
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    bool TryPlace(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    bool WarpAgent(NavMeshAgent& agent, const glm::vec3& position);
    void RecreateCrowd(int capacity, float maxAgentRadius);
    void DropCrowd();
    void ApplyAvoidanceSettings();
    dtCrowdAgentParams ParamsFor(const NavMeshAgent& agent) const;
    dtCrowd* crowd() const { return crowd_.get(); }

    NavMeshBuildSettings buildSettings_;
    NavCrowdSettings crowdSettings_;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    int crowdCapacity_ = 0;
    float crowdRadius_ = 0;
    int placedCount_ = 0;
    float sinceCrowdStep_ = 0;
    std::vector<NavMeshAgent*> agents_;  // enabled agents, in the order they were enabled
    std::string noMeshReason_;           // why there is no mesh; empty when built or never asked for
    bool reportedNoMesh_ = false;
};

}  // namespace rs
