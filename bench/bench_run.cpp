// Run flow benchmarks: the arena's queries over a stored opponent cache.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Paths.h"
#include "run/PlayModeControl.h"

namespace {

// A save directory of the benchmark's own, removed afterwards.
class RunScratchDir {
public:
    RunScratchDir()
        : dir_(std::filesystem::temp_directory_path() / ("rs-bench-run-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = rs::Paths::saveDir();
        rs::Paths::SetSaveDir(dir_);
    }
    ~RunScratchDir() {
        rs::Paths::SetSaveDir(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// The three queries of the arena screen over 1000 stored players, each reading the store afresh.
void BM_ArenaCache1000(benchmark::State& state) {
    const RunScratchDir scratch;
    rs::Engine engine;
    auto* cache = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
    std::vector<LeaderboarUserData> players(1000);
    for (int i = 0; i < 1000; ++i) {
        players[i].Uid = "player" + std::to_string(i);
        players[i].UserName = "Name " + std::to_string(i);
        players[i].Level = 1 + i % 40;
        players[i].PlayerPow = static_cast<float>((i * 7919) % 100000);
        players[i].ListItemUse = {"00001000010001", "00002001010011", "00003002010021"};
    }
    cache->SaveAllUserData(players);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache->GetTop100Pow());
        benchmark::DoNotOptimize(cache->GetListDuel(12));
        benchmark::DoNotOptimize(cache->GetRankInLeaderboard("player500"));
    }
    engine.world().DestroyAll();
}
BENCHMARK(BM_ArenaCache1000)->Unit(benchmark::kMillisecond);

}  // namespace
