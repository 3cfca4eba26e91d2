// Core services benchmarks: a full profile's load and save, and a soak of pooled timed spawns.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "ScratchSaveDir.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"

namespace {

// A profile as a long-played one looks: 120 challenges and 500 owned items.
UserData FullProfile() {
    // Starts from the profile the store returns and appends to it, so the caller sets up its
    // scratch directory before calling this.
    UserData profile = MyUserData::LoadUserData();
    // The remainders vary the fields in cycles of different lengths, so neighbouring items differ:
    // item 41 is made with 41, 5, 2, 5, false and false.
    for (int i = 0; i < 500; ++i) {
        profile.ListAllItem.push_back(
            *GetItemValue::NewItemString(i, i % 18, 1 + i % 40, i % 6, i < 6, false));
    }
    for (int chapter = 1; chapter <= 30; ++chapter) {
        ChapterInfo info;
        info.chapterID = chapter;
        info.ChapterName = "Chapter " + std::to_string(chapter);
        // Amounts grow with the chapter, so chapter 30 carries 18000 coins and 200 gems, and the
        // flags differ between the three rewards.
        info.ListReward = {{ERewardChapterType::coins, 3000 + 500 * chapter, 0, 0, true, true},
                           {ERewardChapterType::gems, 50 + 5 * chapter, 0, 0, false, true},
                           {ERewardChapterType::keyvip, 1, 0, 0, false, false}};
        profile.listChapter.push_back(info);
    }
    for (int task = 0; task < 20; ++task) {
        profile.TaskItemData.push_back({static_cast<ETaskType>(task), task, task * 100});
    }
    return profile;
}

void BM_ProfileLoadSave(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("core");
    // Saved once before the loop, so the first timed load already reads the full profile.
    MyUserData::SaveUsetData(FullProfile());
    for (auto _ : state) {
        UserData profile = MyUserData::LoadUserData();
        // Each pass loads what the last one saved, so the value climbs by one a pass and no two
        // saves write the same profile, while the lists keep their length.
        profile.PlayerExp += 1;
        MyUserData::SaveUsetData(profile);
    }
    // Both counts come from a fresh load after the loop, so they show what survived the round
    // trips, not what was built in memory.
    state.counters["challenges"] = static_cast<double>(MyUserData::LoadUserData().ListChallengeInfo.size());
    state.counters["items"] = static_cast<double>(MyUserData::LoadUserData().ListAllItem.size());
}
BENCHMARK(BM_ProfileLoadSave)->Unit(benchmark::kMillisecond);

// 100 000 spawns of a template that the pool returns after 0.5 s, ten a frame at 60 frames a
// second; the time is per spawn and its return, frames included.
void BM_PoolSpawnReturn(benchmark::State& state) {
    constexpr int kSpawns = 100000;
    constexpr int kPerFrame = 10;
    size_t peakActive = 0;
    int total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<rs::Engine>();
        rs::GameObject* shot = rs::GameObject::Create("shot");
        shot->SetActive(false);
        ObjectPoolManager::New(shot, 2);
        // The reference is held through the whole spawn loop, so nothing in that loop may remove
        // or relocate this pool's entry.
        Pool& pool = ObjectPoolManager::instance->poolList.front();
        state.ResumeTiming();
        for (int spawned = 0; spawned < kSpawns; spawned += kPerFrame) {
            for (int i = 0; i < kPerFrame; ++i) {
                ObjectPoolManager::Spawn(shot, glm::vec3(static_cast<float>(i), 0, 0), glm::quat(1, 0, 0, 0),
                                         0.5f);
            }
            // Sampled after the frame's ten spawns and before the tick moves time on. A 0.5 s life
            // is 30 frames, so about 300 are out at once.
            peakActive = std::max(peakActive, pool.activeList.size());
            engine->Tick(1.0f / 60.0f);
        }
        state.PauseTiming();
        total = pool.GetTotalObjectCount();
        // The two spare objects match the 2 given to New: with a peak of 300, a total of 302
        // passes and 303 fails the run.
        if (static_cast<size_t>(total) > peakActive + 2) {
            state.SkipWithError("the pool grew beyond the peak in use plus two");
        }
        engine->world().DestroyAll();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSpawns);
    // The rate divides the count by the elapsed seconds and the inversion turns it into seconds
    // per spawn: 100000 spawns in 0.02 s give 2e-7, which the console prints as 200n.
    state.counters["ns_per_spawn_return"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kSpawns,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_active"] = static_cast<double>(peakActive);
    state.counters["pool_total"] = total;
}
BENCHMARK(BM_PoolSpawnReturn)->Unit(benchmark::kMillisecond);

}  // namespace
