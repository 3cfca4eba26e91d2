// Boss and enemy behaviour benchmarks: a boss row of the three table bosses in full fight, and the behaviour
// steps of a full wave of 90 enemies.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitAnimation.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/Animator.h"
#include "platform/data/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "run/bosses/BossEnemySpawner.h"
#include "run/bosses/BulletPoisonArea.h"
#include "run/bosses/MyShootObject.h"
#include "run/enemies/AiTankRandomMove.h"
#include "run/enemies/EnemyAiMultiShoot.h"
#include "run/enemies/EnemyRegen.h"
#include "run/enemies/UnitAiSpeedChange.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Minions are counted, not placed: the row's own minions are the 16 the benchmark lays out.
class IdleDirector : public BossEnemySpawner {};

Corvex::UnitPlayer* ParkedTank() {
    rs::GameObject* object = rs::GameObject::Create("Tank");
    object->SetLayer(Corvex::Arx::GetLayerPlayer());
    auto* body = object->AddComponent<rs::SphereCollider>();
    body->radius = 0.8f;
    object->AddComponent<rs::Rigidbody>()->isKinematic = true;
    auto* tank = object->AddComponent<Corvex::UnitPlayer>();
    tank->hitPointBase = tank->hitPointFull = tank->hitPoint = 1e30f;
    tank->thisCollider = body;
    Corvex::GameControl::SetPlayer(tank);
    return tank;
}

// How many of T are out and active, to show what a frame carried.
template <class T>
size_t Active(rs::Engine& engine) {
    size_t count = 0;
    for (const T* item : engine.world().FindObjectsOfType<T>(false)) {
        count += item->gameObject()->activeInHierarchy() ? 1 : 0;
    }
    return count;
}

rs::GameObject* Template(const char* path) {
    return rs::Assets::LoadTemplate(path);
}

// Counts the boss bullets that reach the tank it sits on.
class VolleyHits : public rs::Component {
    RS_COMPONENT(VolleyHits, rs::Component)
public:
    int hits = 0;
    void OnTriggerEnter(rs::Collider& other) override {
        hits += other.gameObject()->GetComponent<MyShootObject>() != nullptr ? 1 : 0;
    }
};

// The three bosses the wave tables fight, each with its own attacks, their volleys crossing the
// arena to the tank, 6 poison pools and 16 minions chasing the tank; one frame with physics contacts.
void BM_BossRow(benchmark::State& state) {
    rs::Engine engine;
    rs::PhysicsWorld physics{engine};
    IdleDirector director;
    Corvex::HookSlot<BossEnemySpawner>::Install(&director);
    rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
    auto* volleyHits = ParkedTank()->gameObject()->AddComponent<VolleyHits>();
    const struct {
        const char* name;
        glm::vec3 at;
    } bosses[] = {{"Citadel", {0, 0, 12}}, {"Juggernaut", {10, 0, 6}}, {"Ravager", {-10, 0, 6}}};
    for (const auto& boss : bosses) {
        rs::GameObject* prefab = Template((std::string("Prefab_Corvex/Bosses/") + boss.name).c_str());
        if (prefab == nullptr) {
            state.SkipWithError("a table boss has no template");
            Corvex::HookSlot<BossEnemySpawner>::Uninstall(&director);
            return;
        }
        ObjectPoolManager::Spawn(prefab, boss.at, glm::quat(1, 0, 0, 0));
    }
    rs::GameObject* poison = Template("Prefab_Corvex/Hazards/PoisonPool");
    for (int i = 0; i < 6; ++i) {
        rs::GameObject* pool =
            ObjectPoolManager::Spawn(poison, {static_cast<float>(i) * 4 - 10, 0, -6}, glm::quat(1, 0, 0, 0));
        pool->GetComponent<BulletPoisonArea>()->DisableTime = 1e9f;
    }
    rs::GameObject* minion = Template("Prefab_Corvex/Enemies/Chaser");
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * rs::Math::kPi / 8;
        rs::GameObject* chaser = ObjectPoolManager::Spawn(
            minion, {std::sin(angle) * 14, 0, std::cos(angle) * 14}, glm::quat(1, 0, 0, 0));
        if (auto* unit = chaser->GetComponent<Corvex::UnitAI>()) {
            unit->agent = nullptr;  // no navigation here: they steer straight at the tank
            unit->hitPointFull = unit->hitPoint = 1e30f;
        }
    }
    for (int i = 0; i < 120; ++i) {
        engine.Tick(kFrame);  // settle: every cycle running
    }
    const int hitsBefore = volleyHits->hits;
    size_t mostBullets = 0;
    for (auto _ : state) {
        engine.Tick(kFrame);
        state.PauseTiming();
        mostBullets = std::max(mostBullets, Active<MyShootObject>(engine));
        state.ResumeTiming();
    }
    const int hits = volleyHits->hits - hitsBefore;
    state.counters["volley_hits"] = hits;
    state.counters["most_bullets"] = static_cast<double>(mostBullets);
    state.counters["pools"] = static_cast<double>(Active<BulletPoisonArea>(engine));
    state.counters["units"] = static_cast<double>(Active<Corvex::UnitAI>(engine));
    engine.world().DestroyAll();
    Corvex::HookSlot<BossEnemySpawner>::Uninstall(&director);
    if (hits == 0) {
        state.SkipWithError("no boss volley reached the tank in the measured frames");
    }
}
// 10 s of game time a run, so every boss goes through its volley cycles in the measured frames.
BENCHMARK(BM_BossRow)->Iterations(600)->Unit(benchmark::kMillisecond);

Corvex::UnitAI* BareEnemy(int i) {
    rs::GameObject* object = rs::GameObject::Create("Enemy");
    object->SetLayer(Corvex::Arx::GetLayerAIUnit());
    object->transform()->SetPosition({static_cast<float>(i % 10) * 3, 0, static_cast<float>(i / 10) * 3});
    auto* unit = object->AddComponent<Corvex::UnitAI>();
    unit->moveSpeed = 4;
    unit->SetEnabled(false);  // behaviour steps only: the unit's own chase is not measured
    return unit;
}

// 90 enemies, a quarter each wanderer, sprinter, burst shooter and aura carrier: their behaviour
// steps and routines for one frame.
void BM_EnemyBehaviours90(benchmark::State& state) {
    rs::Engine engine;
    rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
    ParkedTank();
    for (int i = 0; i < 90; ++i) {
        Corvex::UnitAI* unit = BareEnemy(i);
        rs::GameObject* object = unit->gameObject();
        switch (i % 4) {
            case 0: {
                rs::GameObject* turret = rs::GameObject::Create("Turret");
                turret->transform()->SetParent(object->transform());
                object->AddComponent<AiTankRandomMove>()->TurretObj = turret;
                break;
            }
            case 1: {
                auto* animator = object->AddComponent<rs::Animator>();
                object->AddComponent<Corvex::UnitAnimation>()->animator = animator;
                object->AddComponent<UnitAiSpeedChange>()->AddSpeedMul = 0.5f;
                break;
            }
            case 2:
                object->AddComponent<EnemyAiMultiShoot>();
                break;
            default: {
                rs::GameObject* aura = rs::GameObject::Create("Aura");
                aura->transform()->SetParent(object->transform());
                auto* sphere = aura->AddComponent<rs::SphereCollider>();
                sphere->isTrigger = true;
                sphere->radius = 4;
                aura->AddComponent<EnemyRegen>();
                break;
            }
        }
    }
    for (int i = 0; i < 60; ++i) {
        engine.Tick(kFrame);
    }
    for (auto _ : state) {
        engine.Tick(kFrame);
    }
    engine.world().DestroyAll();
}
BENCHMARK(BM_EnemyBehaviours90)->Unit(benchmark::kMillisecond);

}  // namespace
