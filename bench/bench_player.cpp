// Player tank benchmarks: one trigger pull of a wide fan, a pull and a return among a thousand shots
// in flight, and a headless minute of the Sandbox.
#include <vector>

#include <benchmark/benchmark.h>

#include "app/sandbox/SandboxHarness.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Weapon.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"

namespace {

// A tank carrying a gun that fans `shots` shots in one volley with no delay.
struct FanScene {
    explicit FanScene(int shots) {
        rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject* shotObject = rs::GameObject::Create("Shot");
        shotObject->SetActive(false);
        Corvex::ShootObject* shot = shotObject->AddComponent<Corvex::ShootObject>();
        shot->destroyTime = 100;
        rs::GameObject* gunObject = rs::GameObject::Create("Gun");
        gunObject->SetActive(false);
        auto* gun = gunObject->AddComponent<Corvex::Weapon>();
        gun->shootObject = shotObject;
        gun->spread = shots;
        gun->spreadAngle = 120;
        gun->cooldown = 0;
        gun->ammoCap = -1;
        gun->clipSize = 1 << 30;
        gun->shootPointDelay = 0;
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        tankObject->SetActive(false);
        tankObject->AddComponent<rs::CapsuleCollider>();
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        tank->enableAllWeapons = false;
        tankObject->SetActive(true);
        Corvex::GameControl::SetPlayer(tank);
        tank->AddWeapon(gun, false, false, 0);
        engine.Tick(1.0f / 60);
        ObjectPoolManager::New(shotObject, shots);
        shotTemplate = shotObject;
    }

    void ReturnShots() const {
        for (Corvex::ShootObject* flying : engine.world().FindObjectsOfType<Corvex::ShootObject>()) {
            ObjectPoolManager::Unspawn(flying->gameObject());
        }
    }

    mutable rs::Engine engine;
    rs::PhysicsWorld physics{engine};
    Corvex::UnitPlayer* tank = nullptr;
    rs::GameObject* shotTemplate = nullptr;
};

void BM_FireWeaponFan(benchmark::State& state) {
    FanScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.tank->FireWeapon();
        state.PauseTiming();
        scene.ReturnShots();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FireWeaponFan)->Arg(18)->Arg(90)->Unit(benchmark::kMicrosecond);

// One shot returned to the pool and one pull firing it again, while a thousand of the tank's shots
// from earlier pulls are still flying: neither may cost more with more shots in the air.
void BM_ShotPull1000(benchmark::State& state) {
    constexpr int kInFlight = 1000;
    FanScene scene(1);
    ObjectPoolManager::New(scene.shotTemplate, kInFlight + 1);
    for (int pull = 0; pull < kInFlight; ++pull) {
        scene.tank->FireWeapon();
    }
    const std::vector<Corvex::ShootObject*> flying =
        scene.engine.world().FindObjectsOfType<Corvex::ShootObject>();
    if (flying.size() != static_cast<size_t>(kInFlight)) {
        state.SkipWithError("the pulls did not leave a thousand shots flying");
        return;
    }
    rs::GameObject* recycled = flying.back()->gameObject();
    for (auto _ : state) {
        ObjectPoolManager::Unspawn(recycled);
        scene.tank->FireWeapon();
        if (!recycled->activeSelf()) {
            state.SkipWithError("the pull took another shot from the pool");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShotPull1000)->Unit(benchmark::kMicrosecond);

void BM_SandboxMinute(benchmark::State& state) {
    constexpr int kFrames = 60 * 60;
    for (auto _ : state) {
        state.PauseTiming();
        auto sandbox = std::make_unique<SandboxHarness>(1);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            sandbox->Frame(1.0f / 60);
        }
        state.PauseTiming();
        sandbox.reset();
        state.ResumeTiming();
    }
    // Seconds of work per simulated frame.
    state.counters["per_frame"] = benchmark::Counter(
        kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SandboxMinute)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
