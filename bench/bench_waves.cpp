// Wave benchmarks: generating every chapter's wave table; dropping an orb with 1000 orbs down.
#include <benchmark/benchmark.h>

#include "platform/data/Assets.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "run/LevelGenerate.h"
#include "run/SpawnExp.h"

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

}  // namespace
