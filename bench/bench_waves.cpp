// Wave benchmarks: generating every chapter's wave table; dropping an orb with 1000 orbs down; a
// fight frame of the wave director with 90 enemies alive; chapter 1 played by the scripted driver,
// with scripted kills and with the gun and skills doing the killing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "ScratchSaveDir.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "run/results/PanelVicLose.h"
#include "run/results/VictoryPopupControl.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/SpawnControler.h"
#include "run/waves/SpawnExp.h"
#include "support/ChapterProfile.h"
#include "support/ScriptedRoomVisitor.h"
#include "support/ScriptedRunDriver.h"

namespace {

void BM_WaveTableGenerate(benchmark::State& state) {
    LevelGenerate* generator = rs::Assets::Load<LevelGenerate>("Prefab_Corvex/Waves/LevelGenerate");
    if (generator == nullptr) {
        state.SkipWithError("the generator settings cannot be loaded");
        return;
    }
    rs::MersenneSource random(generator->GeneratorSeed);
    for (auto _ : state) {
        generator->LevelGenerateFc(random);
        benchmark::DoNotOptimize(generator->AllLevelConfig.data());
    }
    state.counters["chapters"] = static_cast<double>(generator->AllLevelConfig.size());
}
BENCHMARK(BM_WaveTableGenerate)->Unit(benchmark::kMillisecond);

// The drop lands by the last orb laid, so the merge scans the whole list before it finds its orb.
void BM_OrbDrop1000(benchmark::State& state) {
    rs::GameObject* orb = rs::Assets::LoadTemplate("Prefab_Corvex/Pickups/ExpOrb");
    if (orb == nullptr) {
        state.SkipWithError("the orb template cannot be loaded");
        return;
    }
    rs::Engine engine;
    auto* spawner = engine.world().CreateObject("Orbs", nullptr)->AddComponent<SpawnExp>();
    constexpr int kOrbs = 1000;
    for (int i = 0; i < kOrbs; ++i) {
        spawner->AddExp(orb,
                        glm::vec3(3.0f * static_cast<float>(i % 40), 0, 3.0f * static_cast<float>(i / 40)));
    }
    const glm::vec3 byTheLast = spawner->ListExp.back()->transform()->position() + glm::vec3(0.1f, 0, 0);
    for (auto _ : state) {
        spawner->AddExp(orb, byTheLast);
    }
    state.counters["orbs"] = static_cast<double>(spawner->ListExp.size());
    engine.world().DestroyAll();
}
BENCHMARK(BM_OrbDrop1000)->Unit(benchmark::kMicrosecond);

// Each frame one enemy is killed and goes back to the pool, one comes in, and the nearest enemy is
// asked for, with 90 alive (idle stand-ins: bare enemy units) and 300 requests pending.
void BM_WaveFight90(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("waves");
    rs::Engine engine;
    rs::GameObject* standIn = engine.world().CreateObject("StandIn", nullptr);
    standIn->AddComponent<Corvex::UnitAI>();
    standIn->SetActive(false);
    auto* director = engine.world().CreateObject("SpawnControler", nullptr)->AddComponent<SpawnControler>();
    engine.Tick(1.0f / 60.0f);
    SpawmInfo request;
    request._unitPrefab = standIn;
    for (int i = 0; i < 90; ++i) {
        request._Pos =
            glm::vec3(static_cast<float>(i % 10) * 2.0f, 0, static_cast<float>(i / 10) * 2.0f + 3.0f);
        director->SpawnUnit(request);
    }
    request.DelaySpawn = 1e6f;  // pending for the whole benchmark
    for (int i = 0; i < 300; ++i) {
        director->PlanRequest(request);
    }
    for (auto _ : state) {
        Corvex::UnitAI* killed = director->ListActiveEnemy.front().get();
        MyEventManager::OnKillEnemy(killed);
        ObjectPoolManager::Unspawn(killed->gameObject());
        director->SpawnUnit(request);
        benchmark::DoNotOptimize(director->GetCloseEnemy());
        engine.Tick(1.0f / 60.0f);
    }
    state.counters["alive"] = static_cast<double>(director->ListActiveEnemy.size());
    engine.world().DestroyAll();
}
BENCHMARK(BM_WaveFight90)->Unit(benchmark::kMillisecond);

// This thread's processor time, so a frame's cost does not include the time another process held the core.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The victory panel's Collect, pressed once the panel has had its first frame.
bool CollectResults(rs::Engine& engine) {
    engine.Tick(1.0f / 60.0f);
    const std::vector<VictoryPopupControl*> popups = rs::FindObjectsOfType<VictoryPopupControl>();
    if (popups.empty() || !popups[0]->VictoryPanel || !popups[0]->VictoryPanel->CollectBtn) {
        return false;
    }
    popups[0]->VictoryPanel->CollectBtn->Press();
    engine.Tick(1.0f / 60.0f);
    return true;
}

// One iteration is one run of "Main Game": the scene load, then chapter 1 from its first fight
// through its rooms to victory in 1/60 s frames, and the results collected. Each frame's processor time is
// taken on its own; the first one after the load is left out of the worst frame.
void PlayChapterOne(benchmark::State& state, const test_support::ScriptedRunDriver::Settings& settings) {
    using Clock = std::chrono::steady_clock;
    constexpr float kStep = 1.0f / 60.0f;
    constexpr int kFrameLimit = 60 * 2400;
    double frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double worstMs = 0;
    double worstBeforeVictoryMs = 0;  // the victory frame also opens the result panel
    int victories = 0;
    int collected = 0;
    int cards = 0;
    for (auto _ : state) {
        const bench_support::ScratchSaveDir scratch("waves");
        rs::Random::Seed(18);
        test_support::SaveChapterProfile(1);
        rs::Engine engine;
        rs::PhysicsWorld physics(engine);  // the rooms see the tank through their trigger volumes
        rs::TweenSystem tweens;
        engine.AddSystem(&tweens);
        // When the gun does the killing, the enemies chase the tank over the navigation mesh.
        const bool gunKills = settings.killing == test_support::ScriptedRunDriver::Killing::GunAndSkills;
        rs::NavigationSystem navigation;
        if (gunKills) {
            test_support::EquipStarterWeapon();
            engine.AddSystem(&navigation);
        }
        bool won = false;
        MyEventManager::EvtWinLose.Add(&engine, [&won](bool result) { won = won || result; });
        if (!engine.LoadSceneNow("Main Game")) {
            state.SkipWithError("the run scene cannot be loaded");
            break;
        }
        test_support::ScriptedRunDriver driver(settings);
        test_support::ScriptedRoomVisitor visitor;  // the rooms are played on the way
        const Clock::time_point start = Clock::now();
        int frame = 0;
        for (; frame < kFrameLimit && !won; ++frame) {
            const double before = ThreadCpuMs();
            engine.Tick(kStep);
            driver.Step();
            visitor.Step();
            const double ms = ThreadCpuMs() - before;
            if (frame > 0) {
                worstMs = std::max(worstMs, ms);
            }
            if (frame > 0 && !won) {
                worstBeforeVictoryMs = std::max(worstBeforeVictoryMs, ms);
            }
        }
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        frames += frame;
        gameSeconds += frame * static_cast<double>(kStep);
        victories += won ? 1 : 0;
        cards += driver.cardsTaken;
        collected += CollectResults(engine) ? 1 : 0;
        MyEventManager::EvtWinLose.Remove(&engine);
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        if (gunKills) {
            engine.RemoveSystem(&navigation);
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["frames"] = frames / runs;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["wall_s"] = wallSeconds / runs;
    state.counters["times_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["mean_frame_ms"] = frames > 0 ? wallSeconds * 1000.0 / frames : 0;  // wall time
    state.counters["worst_frame_ms"] = worstMs;
    state.counters["worst_before_victory_ms"] = worstBeforeVictoryMs;
    state.counters["victories"] = victories;
    state.counters["collected"] = collected;
    state.counters["cards"] = cards / runs;
}

void BM_ChapterScripted(benchmark::State& state) {
    PlayChapterOne(state, test_support::ScriptedRunDriver::Settings{});
}
BENCHMARK(BM_ChapterScripted)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same run with the killing left to the main gun and the skills, the magnet taking the orbs.
void BM_HeadlessChapterSkills(benchmark::State& state) {
    test_support::ScriptedRunDriver::Settings settings;
    settings.killing = test_support::ScriptedRunDriver::Killing::GunAndSkills;
    PlayChapterOne(state, settings);
}
BENCHMARK(BM_HeadlessChapterSkills)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
