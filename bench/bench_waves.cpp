// Wave benchmarks: generating every chapter's wave table.
#include <benchmark/benchmark.h>

#include "platform/data/Assets.h"
#include "platform/runtime/Random.h"
#include "run/LevelGenerate.h"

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

}  // namespace
