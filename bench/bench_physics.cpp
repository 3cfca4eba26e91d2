// Physics and navigation benchmark: one full-load frame of a crowded arena.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kArenaSize = 60.0f;

// Drives the chased target round a circle, as the tank does in a fight.
class CircleMover : public rs::Component {
    RS_COMPONENT(CircleMover, rs::Component)
public:
    float radius = 8.0f;
    float angularSpeed = 0.6f;  // radians per second
    float angle = 0.0f;

protected:
    void Update() override {
        angle += angularSpeed * rs::Time::deltaTime();
        transform()->SetPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    }
};

// Re-aims its agent at the target every frame, as chasing enemies do.
class Chaser : public rs::Component {
    RS_COMPONENT(Chaser, rs::Component)
public:
    rs::Transform* target = nullptr;
    rs::NavMeshAgent* agent = nullptr;

protected:
    void Update() override { agent->SetDestination(target->position()); }
};

void BuildArena() {
    auto* floor = rs::GameObject::Create("floor")->AddComponent<rs::NavMeshSurface>();
    floor->center = {0, -0.5f, 0};
    floor->size = {kArenaSize, 1, kArenaSize};
    // Pillars and low walls scattered over the arena.
    const glm::vec3 blocks[][2] = {{{-15, 1, -15}, {4, 2, 4}}, {{15, 1, -15}, {4, 2, 4}},
                                   {{-15, 1, 15}, {4, 2, 4}},  {{15, 1, 15}, {4, 2, 4}},
                                   {{0, 1, -20}, {12, 2, 1}},  {{0, 1, 20}, {12, 2, 1}}};
    for (const auto& block : blocks) {
        auto* obstacle = rs::GameObject::Create("block")->AddComponent<rs::NavMeshObstacle>();
        obstacle->transform()->SetPosition(block[0]);
        obstacle->size = block[1];
    }
}

void SpawnChasers(int count, rs::Transform* target) {
    for (int i = 0; i < count; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const float distance = 12.0f + static_cast<float>(i % 7) * 2.0f;
        rs::GameObject* enemy = rs::GameObject::Create("enemy" + std::to_string(i));
        enemy->transform()->SetPosition({distance * std::cos(angle), 0.0f, distance * std::sin(angle)});
        auto* agent = enemy->AddComponent<rs::NavMeshAgent>();
        agent->radius = 0.6f;
        agent->speed = 3.0f + static_cast<float>(i % 3);
        agent->stoppingDistance = 1.5f;
        auto* chaser = enemy->AddComponent<Chaser>();
        chaser->target = target;
        chaser->agent = agent;
    }
}

void BM_PhysicsNavFullLoad(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    rs::NavigationSystem nav;
    rs::Engine engine;
    engine.AddSystem(&nav);
    BuildArena();
    nav.BuildNavMesh();
    rs::GameObject* tank = rs::GameObject::Create("tank");
    tank->AddComponent<CircleMover>();
    SpawnChasers(agents, tank->transform());
    // Two seconds in, the crowd has closed in round the target: the dearest steady state.
    for (int i = 0; i < 120; ++i) {
        engine.Tick(kFrame);
    }
    for (auto _ : state) {
        engine.Tick(kFrame);
    }
    state.counters["agents"] = static_cast<double>(nav.placedAgentCount());
    engine.RemoveSystem(&nav);
}
BENCHMARK(BM_PhysicsNavFullLoad)->Arg(10)->Arg(90)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
