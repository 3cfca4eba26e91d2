#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ScratchSaveDir.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "items/merge/MergeItemManager.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"

namespace {

constexpr int kFreeRecords = 500;
constexpr int kCatalogueItems = 18;

// 500 free NOMAL and GOOD records over the starter and first chest items, a task board with
// every counter, stored as the profile and its copy.
void SeedFreeRecords() {
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem.clear();
    for (int i = 0; i < kFreeRecords; ++i) {
        profile.ListAllItem.push_back(GetItemValue::NewItemString(i, i % kCatalogueItems, 1 + i % 9,
                                                                  (i / kCatalogueItems) % 2, false, false)
                                          .value());
    }
    profile.TaskItemData.clear();
    for (int task = 0; task < 20; ++task) {
        profile.TaskItemData.push_back({static_cast<ETaskType>(task), 0, 0});
    }
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, profile.ListAllItem);
}

// One merge-all over 500 free records: the groups, the rewritten records, the task counters and
// both stored lists (the profile and its copy).
void BM_MergeAll500(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("items");
    const auto engine = std::make_unique<rs::Engine>();
    const MergeItemManager* screen = rs::GameObject::Create("Merge")->AddComponent<MergeItemManager>();
    size_t raised = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SeedFreeRecords();
        state.ResumeTiming();
        raised = screen->GetListMergeItem().size();
    }
    if (raised == 0 || MyUserData::LoadUserData().ListAllItem !=
                           rs::SaveStore::Default().GetStringList(KeySave::KeyMyListItem)) {
        state.SkipWithError("the merge-all merged nothing, or left the copy apart from the profile");
    }
    state.counters["raised"] = static_cast<double>(raised);
}
BENCHMARK(BM_MergeAll500)->Unit(benchmark::kMillisecond);

}  // namespace
