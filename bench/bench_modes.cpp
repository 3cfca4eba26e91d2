// Seasonal event benchmark: one batch of 25 gifts from a warmed pool, the frame that asks for it
// and the frames in which the gifts come in.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "ScratchSaveDir.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "core/services/UnspawnObject.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/World.h"
#include "run/modes/NoelGiftInfo.h"
#include "run/modes/SpawnOtherModeControl.h"
#include "run/request/PlayModeControl.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/SpawnControler.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kArrivalFrames = 80;  // past the latest arrival, 1.2 s

// Gives every gift of the batch back to the pool, as if all were shot down.
void ClearBatch(SpawnOtherModeControl& modes, SpawnControler& director) {
    for (const auto& gift : modes.ListNoelGiftActive) {
        if (gift) {
            ObjectPoolManager::Unspawn(gift->gameObject());
        }
    }
    modes.ListNoelGiftActive.clear();
    director.ListActiveEnemy.clear();
    modes.activeCount = 0;
    modes.EnemyCountInt = 0;
    modes.NewGiftSpawn = false;
    modes.TimeSpawnNew = SpawnOtherModeControl::kBatchLock;
}

// Timed: the frame that places the batch (25 requests and their markers). Counters: the frames in
// which the gifts come in (pool spawn, scale and hit points), in milliseconds.
void BM_GiftBatch25(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("modes");
    MyUserData::SaveUsetData(MyUserData::LoadUserData());  // a stored profile, as every run has
    rs::Engine engine;
    auto* request = engine.world().CreateObject("PlayModeControl", nullptr)->AddComponent<PlayModeControl>();
    request->_PlayMode = MyPlayMode::eventNoel;
    // Bare units stand in for the gift, so no navigation is stepped.
    rs::GameObject* gift = engine.world().CreateObject("Gift", nullptr);
    gift->AddComponent<Corvex::UnitAI>();
    gift->AddComponent<NoelGiftInfo>();
    gift->SetActive(false);
    rs::GameObject* marker = engine.world().CreateObject("Marker", nullptr);
    marker->AddComponent<UnspawnObject>()->UnSpawnTime = 0.8f;
    marker->SetActive(false);
    rs::GameObject* tablesObject = engine.world().CreateObject("LevelGenerate", nullptr);
    auto* tables = tablesObject->AddComponent<LevelGenerate>();
    rs::GameObject* directorObject = engine.world().CreateObject("SpawnControler", nullptr);
    directorObject->SetActive(false);
    auto* director = directorObject->AddComponent<SpawnControler>();
    director->_levelGenerate = tables;
    director->SpawnPointUi = marker;
    directorObject->SetActive(true);
    auto* modes = engine.world().CreateObject("Modes", nullptr)->AddComponent<SpawnOtherModeControl>();
    modes->Parrent = director;
    modes->GiftEnemy = gift;
    engine.Tick(kFrame);
    const auto runBatch = [&] {
        for (int frame = 0; frame < kArrivalFrames; ++frame) {
            engine.Tick(kFrame);
        }
    };
    modes->SpawnNoelEnemy();  // warms the pools
    runBatch();
    ClearBatch(*modes, *director);
    engine.Tick(kFrame);

    double arrivalMs = 0;
    double slowestPerBatchMs = 0;
    int arrivalFrames = 0;
    for (auto _ : state) {
        modes->SpawnNoelEnemy();
        engine.Tick(kFrame);
        state.PauseTiming();
        double slowest = 0;
        for (int frame = 0; frame < kArrivalFrames; ++frame) {
            const size_t before = modes->ListNoelGiftActive.size();
            const auto start = std::chrono::steady_clock::now();
            engine.Tick(kFrame);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            if (modes->ListNoelGiftActive.size() != before) {
                arrivalMs += took.count();
                ++arrivalFrames;
                slowest = std::max(slowest, took.count());
            }
        }
        slowestPerBatchMs += slowest;
        if (modes->ListNoelGiftActive.size() != static_cast<size_t>(SpawnOtherModeControl::kGiftBatch)) {
            state.SkipWithError("the batch did not come in whole");
            break;
        }
        ClearBatch(*modes, *director);
        engine.Tick(kFrame);
        state.ResumeTiming();
    }
    // Frames in which gifts came in: their mean, and the slowest of each batch averaged over batches.
    state.counters["arrival_frame_ms"] = arrivalFrames > 0 ? arrivalMs / arrivalFrames : 0;
    state.counters["arrival_slowest_ms"] =
        benchmark::Counter(slowestPerBatchMs, benchmark::Counter::kAvgIterations);
    engine.world().DestroyAll();
}
BENCHMARK(BM_GiftBatch25)->Unit(benchmark::kMicrosecond);

}  // namespace
