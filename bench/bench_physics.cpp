// Physics and navigation benchmark: one full-load frame of a crowded fight. Enemies chase the tank
// over the navigation mesh as kinematic capsules, 300 trigger volumes move (shots, experience orbs,
// pulsing skill volumes), and 200 sphere casts look for hits: every flying shot sweeps its step of
// the frame (nearest hit), and shoot-through beams collect every hit along their range.
#include <benchmark/benchmark.h>

#include "BenchDraw.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/GameControl.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kArenaHalf = 30.0f;
constexpr int kPlayerLayer = 8, kEnemyLayer = 9, kProjectileLayer = 10, kCollectibleLayer = 11,
              kTriggerLayer = 12, kTerrainLayer = 13;
constexpr int kShots = 200, kOrbs = 60, kSkillVolumes = 40;  // 300 trigger colliders
constexpr int kShotCasts = 180, kBeamCasts = 20;             // 200 sphere casts
constexpr float kHitRadius = 0.25f;

// Drives the chased tank round a circle.
class CircleMover : public rs::Component {
    RS_COMPONENT(CircleMover, rs::Component)
public:
    float radius = 8.0f;
    float angularSpeed = 0.6f;  // radians per second
    float angle = 0.0f;

protected:
    void Update() override {
        angle += angularSpeed * rs::Time::deltaTime();
        transform()->SetPosition({radius * std::cos(angle), 1.0f, radius * std::sin(angle)});
    }
};

// Re-aims its agent at the tank every frame, as chasing enemies do.
class Chaser : public rs::Component {
    RS_COMPONENT(Chaser, rs::Component)
public:
    rs::Transform* target = nullptr;
    rs::NavMeshAgent* agent = nullptr;

protected:
    void Update() override { agent->SetDestination(target->position()); }
};

// A player shot's cast sees every layer but triggers, pickups and its own side; shots see shots,
// passing over their own trigger.
constexpr rs::LayerMask kShotMask =
    rs::kAllLayers &
    ~(rs::LayerBit(kTriggerLayer) | rs::LayerBit(kCollectibleLayer) | rs::LayerBit(kPlayerLayer));

// A trigger flying straight across the arena, wrapping at its edge; counts what it meets. A shot
// also sweeps the step it is about to fly for the nearest hit, as projectiles do.
class Flyer : public rs::Component {
    RS_COMPONENT(Flyer, rs::Component)
public:
    glm::vec3 velocity{0.0f};
    bool sweeps = false;
    int enters = 0;
    int sweepHits = 0;
    void OnTriggerEnter(rs::Collider& /*other*/) override { ++enters; }

protected:
    void Update() override {
        const float dt = rs::Time::deltaTime();
        if (sweeps) {
            rs::RaycastHit hit;
            const float step = glm::length(velocity) * dt;
            const rs::Collider* const own[] = {GetComponent<rs::Collider>()};
            sweepHits += rs::Physics::SphereCast(rs::Ray(transform()->position(), glm::normalize(velocity)),
                                                 kHitRadius, hit, step, kShotMask,
                                                 rs::QueryTriggerInteraction::Collide, own)
                             ? 1
                             : 0;
        }
        glm::vec3 p = transform()->position() + velocity * dt;
        for (const int axis : {0, 2}) {
            if (p[axis] > kArenaHalf) {
                p[axis] -= 2 * kArenaHalf;
            } else if (p[axis] < -kArenaHalf) {
                p[axis] += 2 * kArenaHalf;
            }
        }
        transform()->SetPosition(p);
    }
};

// A skill volume that switches its collider off and on at a fixed period, so everything inside
// enters again.
class Pulse : public rs::Component {
    RS_COMPONENT(Pulse, rs::Component)
public:
    rs::Collider* area = nullptr;
    float period = 0.2f;
    float clock = 0.0f;

protected:
    void Update() override {
        clock += rs::Time::deltaTime();
        if (clock >= period) {
            clock -= period;
            area->SetEnabled(false);
            area->SetEnabled(true);
        }
    }
};

// Shoot-through beams fired from the tank in a fan, each collecting every hit along its range.
class Beams : public rs::Component {
    RS_COMPONENT(Beams, rs::Component)
public:
    float range = 20.0f;
    float sweep = 0.0f;
    size_t hits = 0;

protected:
    void Update() override {
        sweep += rs::Time::deltaTime();
        const rs::Collider* const own[] = {GetComponent<rs::Collider>()};
        for (int i = 0; i < kBeamCasts; ++i) {
            const float heading = sweep + 6.2831853f * static_cast<float>(i) / kBeamCasts;
            const rs::Ray ray(transform()->position(), {std::cos(heading), 0.0f, std::sin(heading)});
            hits += rs::Physics::SphereCastAll(ray, kHitRadius, range, kShotMask,
                                               rs::QueryTriggerInteraction::Collide, own)
                        .size();
        }
    }
};

void BuildArena() {
    rs::GameObject* floor = rs::GameObject::Create("floor");
    floor->SetLayer(kTerrainLayer);
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<rs::BoxCollider>()->size = {2 * kArenaHalf, 1, 2 * kArenaHalf};
    floor->AddComponent<rs::NavMeshSurface>()->size = {2 * kArenaHalf, 1, 2 * kArenaHalf};
    // Pillars and low walls scattered over the arena.
    const glm::vec3 blocks[][2] = {{{-15, 1, -15}, {4, 2, 4}}, {{15, 1, -15}, {4, 2, 4}},
                                   {{-15, 1, 15}, {4, 2, 4}},  {{15, 1, 15}, {4, 2, 4}},
                                   {{0, 1, -20}, {12, 2, 1}},  {{0, 1, 20}, {12, 2, 1}}};
    for (const auto& block : blocks) {
        rs::GameObject* wall = rs::GameObject::Create("block");
        wall->SetLayer(kTerrainLayer);
        wall->transform()->SetPosition(block[0]);
        wall->AddComponent<rs::BoxCollider>()->size = block[1];
        wall->AddComponent<rs::NavMeshObstacle>()->size = block[1];
    }
}

rs::Transform* SpawnTank() {
    rs::GameObject* tank = rs::GameObject::Create("tank");
    tank->SetLayer(kPlayerLayer);
    tank->AddComponent<CircleMover>();
    tank->AddComponent<rs::CapsuleCollider>()->radius = 1.0f;
    tank->AddComponent<rs::Rigidbody>()->isKinematic = true;
    tank->AddComponent<Beams>();
    return tank->transform();
}

void SpawnChasers(int count, rs::Transform* target) {
    for (int i = 0; i < count; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const float distance = 12.0f + static_cast<float>(i % 7) * 2.0f;
        rs::GameObject* enemy = rs::GameObject::Create("enemy" + std::to_string(i));
        enemy->SetLayer(kEnemyLayer);
        enemy->transform()->SetPosition({distance * std::cos(angle), 0.0f, distance * std::sin(angle)});
        auto* body = enemy->AddComponent<rs::CapsuleCollider>();
        body->radius = 0.6f;
        body->center = {0, 1, 0};
        enemy->AddComponent<rs::Rigidbody>()->isKinematic = true;
        auto* agent = enemy->AddComponent<rs::NavMeshAgent>();
        agent->radius = 0.6f;
        agent->speed = 3.0f + static_cast<float>(i % 3);
        agent->stoppingDistance = 1.5f;
        auto* chaser = enemy->AddComponent<Chaser>();
        chaser->target = target;
        chaser->agent = agent;
    }
}

void SpawnTriggers(BenchDraw& draw) {
    struct Kind {
        const char* name;
        int count;
        int layer;
        float radius;
        float speed;
    };
    for (const Kind& kind : {Kind{"shot", kShots, kProjectileLayer, kHitRadius, 20.0f},
                             Kind{"orb", kOrbs, kCollectibleLayer, 0.5f, 2.0f},
                             Kind{"skill", kSkillVolumes, kTriggerLayer, 2.5f, 4.0f}}) {
        for (int i = 0; i < kind.count; ++i) {
            rs::GameObject* object = rs::GameObject::Create(kind.name);
            object->SetLayer(kind.layer);
            object->transform()->SetPosition(
                {draw.Uniform(-kArenaHalf, kArenaHalf), 1.0f, draw.Uniform(-kArenaHalf, kArenaHalf)});
            auto* sphere = object->AddComponent<rs::SphereCollider>();
            sphere->radius = kind.radius;
            sphere->isTrigger = true;
            const float heading = draw.Uniform(0, 6.2831853f);
            auto* flyer = object->AddComponent<Flyer>();
            flyer->velocity = {kind.speed * std::cos(heading), 0, kind.speed * std::sin(heading)};
            flyer->sweeps = kind.layer == kProjectileLayer && i < kShotCasts;
            if (kind.layer == kTriggerLayer) {
                auto* pulse = object->AddComponent<Pulse>();
                pulse->area = sphere;
                pulse->clock = draw.Uniform(0, pulse->period);
            }
        }
    }
}

void BM_PhysicsNavFullLoad(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    rs::NavigationSystem nav;
    rs::Engine engine;
    rs::PhysicsWorld physics(engine);
    engine.AddSystem(&nav);
    // The battle's own layer rules, with the authored flags at their defaults.
    Corvex::GameControl::ApplyLayerRules(true, false);
    BuildArena();
    nav.BuildNavMesh();
    BenchDraw draw(12345);
    rs::Transform* tank = SpawnTank();
    SpawnChasers(agents, tank);
    SpawnTriggers(draw);
    // Two seconds in, the crowd has closed in round the tank: the dearest steady state.
    for (int i = 0; i < 120; ++i) {
        engine.Tick(kFrame);
    }
    for (auto _ : state) {
        engine.Tick(kFrame);
    }
    // What the frame found, per frame, to show the load is real.
    const double frames = static_cast<double>(state.iterations() + 120);
    double enters = 0;
    double sweepHits = 0;
    for (const Flyer* flyer : engine.world().FindObjectsOfType<Flyer>()) {
        enters += flyer->enters;
        sweepHits += flyer->sweepHits;
    }
    state.counters["agents"] = static_cast<double>(nav.placedAgentCount());
    state.counters["enters"] = enters / frames;
    state.counters["shotHits"] = sweepHits / frames;
    state.counters["beamHits"] = static_cast<double>(engine.world().FindObjectOfType<Beams>()->hits) / frames;
    engine.RemoveSystem(&nav);
}
BENCHMARK(BM_PhysicsNavFullLoad)->Arg(10)->Arg(90)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
