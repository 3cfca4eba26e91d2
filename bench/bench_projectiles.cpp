// Projectile and enemy benchmarks: 300 pooled shots in flight among 90 enemies, and 90 enemies
// chasing the tank over the navigation mesh while firing volleys.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDraw.h"

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"

namespace {

// Times whole engine ticks of two battles, each fought on a fresh Arena that holds the floor, the
// navigation mesh and the tank. In the first, FireShot keeps refilling a list of pooled shots that
// fly among standing targets; in the second, enemies spawned from one template chase a tank that
// TankCircle moves. Both make their units Durable, so that hits do not thin the crowd, and run
// untimed warm-up frames before the measured loop.
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kArenaHalf = 30.0f;
// At 1e30 neighbouring floats lie about 7.6e22 apart, so taking away a damage of 1 rounds back to
// the same value.
constexpr float kDurable = 1e30f;
constexpr int kEnemies = 90;
constexpr int kShots = 300;

// Drives the tank round a circle.
class TankCircle : public rs::Component {
    RS_COMPONENT(TankCircle, rs::Component)
public:
    float angle = 0.0f;

protected:
    void Update() override {
        // Scaling by frame time keeps the pace independent of the frame rate: 0.6 radians a second
        // at radius 8 is 4.8 units a second, or about 0.08 in a frame of 1/60 second.
        angle += 0.6f * rs::Time::deltaTime();
        transform()->SetPosition({8.0f * std::cos(angle), 0.0f, 8.0f * std::sin(angle)});
    }
};

void Durable(Corvex::Unit& unit) {
    unit.hitPointFull = kDurable;
    unit.hitPoint = kDurable;
    unit.useDropManager = false;
}

// Battle state, navigation floor and the tank: the fight both benchmarks play in.
struct Arena {
    // The order counts: the navigation system joins the engine first, the floor gets its surface
    // before the mesh is built, and the GameControl component exists before the tank is registered
    // through it.
    Arena() {
        engine.AddSystem(&nav);
        rs::GameObject* floor = rs::GameObject::Create("Floor");
        floor->SetLayer(Corvex::Arx::GetLayerTerrain());
        // Half the box's height of 1 below zero, which puts the top of the floor at y = 0, where
        // tank and enemies stand.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<rs::BoxCollider>()->size = {2 * kArenaHalf, 1, 2 * kArenaHalf};
        floor->AddComponent<rs::NavMeshSurface>()->size = {2 * kArenaHalf, 1, 2 * kArenaHalf};
        nav.BuildNavMesh();
        rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        tankObject->SetLayer(Corvex::Arx::GetLayerPlayer());
        tankObject->AddComponent<rs::CapsuleCollider>()->radius = 1.0f;
        tankObject->AddComponent<rs::Rigidbody>()->isKinematic = true;
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        Durable(*tank);
        tank->thisCollider = tankObject->GetComponent<rs::Collider>();
        Corvex::GameControl::SetPlayer(tank);
    }
    // Runs before any member is destroyed, so the engine lets go of nav while both still exist.
    ~Arena() { engine.RemoveSystem(&nav); }

    // An inactive shot template.
    static rs::GameObject* ShotTemplate(Corvex::_SOType type, float speed) {
        rs::GameObject* object = rs::GameObject::Create("Shot");
        object->SetActive(false);
        auto* shot = object->AddComponent<Corvex::ShootObject>();
        shot->type = type;
        shot->speed = speed;
        shot->destroyTime = 4;
        return object;
    }

    // Members are destroyed in reverse order: physics goes before the engine it was built on, and
    // the engine before nav, so keep this order.
    rs::NavigationSystem nav;
    rs::Engine engine;
    rs::PhysicsWorld physics{engine};
    Corvex::UnitPlayer* tank = nullptr;
};

// Fires a shot from the tank's side in a drawn direction, homing ones at a drawn enemy.
Corvex::ShootObject* FireShot(rs::GameObject* shotTemplate, Corvex::UnitPlayer& tank,
                              const std::vector<Corvex::Unit*>& enemies, BenchDraw& draw) {
    const float heading = draw.Uniform(0, 360);
    // Shots start anywhere over the floor, half a unit up; the tank is only named as the attacker.
    const glm::vec3 from(draw.Uniform(-kArenaHalf, kArenaHalf), 0.5f, draw.Uniform(-kArenaHalf, kArenaHalf));
    rs::GameObject* object = ObjectPoolManager::Spawn(shotTemplate, from, rs::Math::Euler(0, heading, 0));
    auto* shot = object->GetComponent<Corvex::ShootObject>();
    Corvex::AttackStats stats;
    stats.damageMin = stats.damageMax = 1;
    std::optional<Corvex::ShootObject::AimInfo> aim;
    if (shot->type == Corvex::_SOType::Homing) {
        // The draw is cut to a whole number, so 41.7 picks enemy 41. The upper limit of 89 keeps
        // the index inside a list of 90, so the caller must pass at least kEnemies units.
        Corvex::Unit* target = enemies[static_cast<size_t>(draw.Uniform(0, kEnemies - 1))];
        aim = Corvex::ShootObject::AimInfo::FromUnit(*target);
    }
    shot->Shoot(Corvex::Arx::GetLayerPlayer(), 30, shot->transform(), Corvex::AttackInstance(&tank, stats),
                aim);
    return shot;
}

void BM_Projectiles300(benchmark::State& state) {
    Arena arena;
    BenchDraw draw(777);
    std::vector<Corvex::Unit*> enemies;
    for (int i = 0; i < kEnemies; ++i) {
        rs::GameObject* object = rs::GameObject::Create("Enemy" + std::to_string(i));
        object->SetLayer(Corvex::Arx::GetLayerAIUnit());
        object->transform()->SetPosition(
            {draw.Uniform(-kArenaHalf, kArenaHalf), 0.0f, draw.Uniform(-kArenaHalf, kArenaHalf)});
        object->AddComponent<rs::CapsuleCollider>()->radius = 0.6f;
        object->AddComponent<rs::Rigidbody>()->isKinematic = true;
        auto* enemy = object->AddComponent<Corvex::Unit>();
        Durable(*enemy);
        enemy->hostileUnit = true;
        enemies.push_back(enemy);
    }
    rs::GameObject* simple = Arena::ShotTemplate(Corvex::_SOType::Simple, 15);
    rs::GameObject* homing = Arena::ShotTemplate(Corvex::_SOType::Homing, 12);
    ObjectPoolManager::New(simple, kShots);
    ObjectPoolManager::New(homing, kShots);
    std::vector<Corvex::ShootObject*> flying(kShots, nullptr);
    // Shots that finish are replaced at once, so 300 are always in flight.
    const auto topUp = [&] {
        for (size_t i = 0; i < flying.size(); ++i) {
            // A slot is null only before its first shot. Later an inactive object marks a finished
            // shot, which relies on the pool switching objects off rather than deleting them.
            if (flying[i] == nullptr || !flying[i]->gameObject()->activeSelf()) {
                flying[i] = FireShot(i % 2 == 0 ? simple : homing, *arena.tank, enemies, draw);
            }
        }
    };
    // One second of untimed frames, so that measuring does not start with all the shots just
    // launched.
    for (int i = 0; i < 60; ++i) {
        topUp();
        arena.engine.Tick(kFrame);
    }
    for (auto _ : state) {
        topUp();
        arena.engine.Tick(kFrame);
    }
    state.counters["shots"] = static_cast<double>(flying.size());
}
BENCHMARK(BM_Projectiles300)->Unit(benchmark::kMillisecond);

void BM_Enemies90(benchmark::State& state) {
    Arena arena;
    arena.tank->gameObject()->AddComponent<TankCircle>();
    BenchDraw draw(777);
    rs::GameObject* enemyShot = Arena::ShotTemplate(Corvex::_SOType::Simple, 9);
    rs::GameObject* enemyTemplate = rs::GameObject::Create("EnemyTemplate");
    enemyTemplate->SetActive(false);
    enemyTemplate->SetLayer(Corvex::Arx::GetLayerAIUnit());
    auto* body = enemyTemplate->AddComponent<rs::CapsuleCollider>();
    body->radius = 0.6f;
    body->center = {0, 1, 0};
    enemyTemplate->AddComponent<rs::Rigidbody>()->isKinematic = true;
    auto* agent = enemyTemplate->AddComponent<rs::NavMeshAgent>();
    agent->radius = 0.6f;
    auto* ai = enemyTemplate->AddComponent<Corvex::UnitAI>();
    Durable(*ai);
    ai->moveSpeed = 3.5f;
    ai->brakeRange = 1.5f;
    ai->enableRangeAttack = true;
    ai->shootObject = enemyShot;
    ai->range = 15;
    ai->cooldown = 2;
    // Matches the 120 warm-up ticks of 1/60 second below; a longer delay needs a longer warm-up,
    // or the timed frames start before any volley.
    ai->firstAttackDelay = 2;
    ai->attackStats.damageMin = ai->attackStats.damageMax = 1;
    ai->enableContactAttack = true;
    ai->contactAttackStats.damageMin = ai->contactAttackStats.damageMax = 1;
    rs::GameObject* left = rs::GameObject::Create("MuzzleLeft", enemyTemplate->transform());
    left->transform()->SetLocalPosition({-0.3f, 1, 0.8f});
    rs::GameObject* right = rs::GameObject::Create("MuzzleRight", enemyTemplate->transform());
    right->transform()->SetLocalPosition({0.3f, 1, 0.8f});
    ai->shootPointList = {left->transform(), right->transform()};
    for (int i = 0; i < kEnemies; ++i) {
        // A full turn split by 90 puts neighbours 4 degrees apart; i = 45 lands half way round.
        const float angle = 6.2831853f * static_cast<float>(i) / kEnemies;
        // Outside the tank's circle of radius 8 and inside the floor's half width of 30, so each
        // enemy starts over the floor with some way to go.
        const float distance = draw.Uniform(12, 26);
        ObjectPoolManager::Spawn(enemyTemplate, {distance * std::cos(angle), 0, distance * std::sin(angle)},
                                 glm::quat(1, 0, 0, 0));
    }
    // Two seconds in, the crowd has closed in and the volleys have begun.
    for (int i = 0; i < 120; ++i) {
        arena.engine.Tick(kFrame);
    }
    for (auto _ : state) {
        arena.engine.Tick(kFrame);
    }
    state.counters["agents"] = static_cast<double>(arena.nav.placedAgentCount());
}
BENCHMARK(BM_Enemies90)->Unit(benchmark::kMillisecond);

}  // namespace
