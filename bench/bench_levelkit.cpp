// Level-kit benchmarks: a frame of an endless unit spawner holding 90 standing enemies, each
// cleared half a second after it appears, with a drop manager rolling and an objective counting;
// and the LevelKit level played headless by its scripted driver from its first frame to its end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "app/sandbox/LevelKitEnding.h"
#include "app/sandbox/LevelKitHarness.h"
#include "core/framework/Arx.h"
#include "core/framework/AttackInstance.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/UnitTracker.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "progression/Collectible.h"
#include "progression/CollectibleDropManager.h"
#include "progression/CollectibleSpawner.h"
#include "progression/ObjectiveTracker.h"
#include "progression/UnitSpawner.h"
#include "progression/UnitSpawnerTracker.h"

namespace {

using namespace Corvex;

// The first benchmark wires a battle by hand, then takes the spawner's place in handing out units:
// each iteration spawns a few, kills those whose time is up and ticks the engine once. A queue of
// spawn frames decides who dies. Units and pickups come from inactive templates, and the trackers
// and random source are shared static state, so they are set up before the engine and released
// after the world is emptied. The second benchmark leaves setup and play to LevelKitHarness and
// times just PlayToEnd.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStanding = 90;
constexpr int kLifeFrames = 30;  // 0.5 s
// 90 / 30 = 3 units a frame, each kept for 30 frames, holds 90 standing. The division is whole, so
// kStanding has to stay a multiple of kLifeFrames to be reached exactly.
constexpr int kPerFrame = kStanding / kLifeFrames;

UnitAI* EnemyTemplate() {
    rs::GameObject* object = rs::GameObject::Create("Grunt");
    // Switched off before the component is added, so the template does not act as an enemy itself.
    object->SetActive(false);
    auto* unit = object->AddComponent<UnitAI>();
    unit->hostileUnit = true;
    unit->useDropManager = true;
    return unit;
}

Collectible* PickupTemplate() {
    rs::GameObject* object = rs::GameObject::Create("Drop");
    object->SetActive(false);
    auto* item = object->AddComponent<Collectible>();
    item->score = 1;
    // Pickups remove themselves after half a second, so uncollected ones do not build up over the
    // run.
    item->selfDestruct = true;
    item->selfDestructDuration = 0.5f;
    return item;
}

// Every instance the pools made, out or in, without the template itself.
template <class T>
int Instances() {
    // Passing true counts inactive objects too, which is how pooled instances are included. The
    // subtraction relies on exactly one template of T being in the world.
    return static_cast<int>(rs::FindObjectsOfType<T>(true).size()) - 1;
}

void BM_UnitSpawnerEndless90(benchmark::State& state) {
    rs::MersenneSource random(90);
    rs::Random::Install(&random);
    UnitSpawnerTracker::Clear();
    UnitTracker::Clear();
    rs::Engine engine;
    auto* battle = rs::GameObject::Create("GameControl")->AddComponent<GameControl>();
    auto* tank = rs::GameObject::Create("Tank")->AddComponent<UnitPlayer>();
    tank->enableAllWeapons = false;
    GameControl::SetPlayer(tank);

    rs::GameObject* drops = rs::GameObject::Create("Drops");
    // Kept inactive until the item list is filled and the manager added, so both components start
    // with their settings in place.
    drops->SetActive(false);
    auto* dropSpawner = drops->AddComponent<CollectibleSpawner>();
    dropSpawner->spawnChance = 0.3f;
    dropSpawner->spawnItemList.resize(1);
    dropSpawner->spawnItemList[0].item = PickupTemplate();
    dropSpawner->spawnItemList[0].cooldown = 0.1f;
    drops->AddComponent<CollectibleDropManager>();
    drops->SetActive(true);

    auto* objective = rs::GameObject::Create("Objective")->AddComponent<ObjectiveTracker>();
    battle->objective = objective;

    rs::GameObject* spawnerObject = rs::GameObject::Create("Spawner");
    spawnerObject->SetActive(false);
    auto* spawner = spawnerObject->AddComponent<UnitSpawner>();
    spawner->endlessWave = true;
    spawner->spawnUponStart = false;  // the benchmark hands the units out at its own rate
    UnitAI* grunt = EnemyTemplate();
    spawner->spawnUnitList = {grunt};
    spawnerObject->SetActive(true);
    // With spawnUponStart off, the wave is generated by hand; the loop below needs its waveID and
    // unit count.
    spawner->waveE = spawner->GenerateWave(0);
    engine.Tick(kFrame);
    engine.Tick(kFrame);

    AttackStats lethal;
    lethal.damageMin = lethal.damageMax = 1000;
    const AttackInstance kill(tank, lethal);
    // Pairs of spawn frame and unit. Frames are appended in rising order, so the oldest is at the
    // front and checking the front is enough.
    std::deque<std::pair<int, Unit*>> standing;
    int frame = 0;
    int peak = 0;
    long kills = 0;
    for (auto _ : state) {
        for (int i = 0; i < kPerFrame; ++i) {
            UnitAI* unit = spawner->SpawnUnit(grunt, glm::vec3(static_cast<float>(i), 0, 0),
                                              glm::quat(1, 0, 0, 0), "Grunt");
            unit->SetWaveID(spawner, spawner->waveE.waveID);
            // The units bypass the spawner's own wave run, so their wave id and the wave's count
            // are kept up here.
            spawner->waveE.activeUnitCount += 1;
            standing.emplace_back(frame, unit);
        }
        // Read after spawning and before killing, when the most units are out: from frame 30 on
        // the queue holds 93 here and 90 after the kills.
        peak = std::max(peak, spawner->activeCount);
        // Units spawned in frame 0 die in frame 30, since 30 - 0 >= 30; from then on each pass
        // removes three.
        while (!standing.empty() && frame - standing.front().first >= kLifeFrames) {
            standing.front().second->ApplyAttack(kill);  // the tank's kill, so the drop manager rolls
            standing.pop_front();
            ++kills;
        }
        engine.Tick(kFrame);
        ++frame;
    }
    state.counters["standing"] = static_cast<double>(standing.size());
    state.counters["kills"] = static_cast<double>(kills);
    state.counters["peak_active"] = static_cast<double>(peak);
    // Over 12000 frames the loop makes 3 * 11970 = 35910 kills. An instance count near the peak,
    // not near the kills, shows that the pools reuse units.
    state.counters["unit_instances"] = static_cast<double>(Instances<UnitAI>());
    state.counters["drop_instances"] = static_cast<double>(Instances<Collectible>());
    state.counters["objective_done"] = objective->IsComplete() ? 1 : 0;
    engine.world().DestroyAll();
    UnitSpawnerTracker::Clear();
    // The source is a local variable, so it is uninstalled before it goes out of scope.
    rs::Random::Install(nullptr);
}
BENCHMARK(BM_UnitSpawnerEndless90)->Unit(benchmark::kMillisecond)->Iterations(12000);

// Game seconds played per second of wall time is the real-time multiple.
void BM_LevelKitHeadless(benchmark::State& state) {
    // 7800 frames, or 130 game seconds at kFrame.
    constexpr int kBudget = 60 * 130;
    double gameSeconds = 0;
    int endings = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each play gets a new harness with the same argument; building it and tearing it down
        // both happen with the timer paused.
        auto kit = std::make_unique<LevelKitHarness>(23);
        state.ResumeTiming();
        const int frames = kit->PlayToEnd(kFrame, kBudget);
        state.PauseTiming();
        gameSeconds += frames * static_cast<double>(kFrame);
        // A missing ending counts as 0, so "ended" reads 1 only when every play reached one.
        endings += kit->Ending() && kit->Ending()->endings > 0 ? 1 : 0;
        kit.reset();
        state.ResumeTiming();
    }
    state.counters["game_s_per_play"] = gameSeconds / static_cast<double>(state.iterations());
    // kIsRate divides by the elapsed time, which UseRealTime below makes wall time: 120 game
    // seconds played in 2 seconds would show 60.
    state.counters["x_realtime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["ended"] = static_cast<double>(endings) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelKitHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
