// Item screen benchmarks: rebuilding the equipment tab over a large owned-item list.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ScratchSaveDir.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "items/inventory/InventoryTab.h"
#include "items/service/MyItemManager.h"
#include "items/totals/TankUi.h"
#include "platform/data/Assets.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"

namespace {

// Times repeated StartInintAllItem calls on one live tab. SeededList produces the same records on
// each run, and they are stored in the profile and under KeyMyListItem before any object is
// created. One engine tick lets the components start, then the loop rebuilds the tab and flushes
// what the rebuild destroyed. The last tile count is checked against the free records, so a
// rebuild that loses items ends in an error and not in a good time.
constexpr int kRecords = 500;

// The six starter items equipped, then free items of seeded catalogue entries and rarities.
std::vector<std::string> SeededList(int catalogueSize) {
    rs::MersenneSource draws;
    draws.Seed(38);
    std::vector<std::string> list;
    for (int index = 0; index < 6; ++index) {
        list.push_back(*GetItemValue::NewItemString(index, index, 1, 0, true, false));
    }
    while (static_cast<int>(list.size()) < kRecords) {
        // Each record takes three draws in a fixed order: index, rarity, level. Adding or
        // reordering a draw changes every later record and makes timings incomparable with earlier
        // runs. Rarity falls in 0 to 5 and level in 1 to 10; a draw of 27 would give rarity 3 or
        // level 8.
        const int index = static_cast<int>(draws.NextU32() % static_cast<uint32_t>(catalogueSize));
        const int rarity = static_cast<int>(draws.NextU32() % 6);
        const int level = 1 + static_cast<int>(draws.NextU32() % 10);
        list.push_back(
            *GetItemValue::NewItemString(static_cast<int>(list.size()), index, level, rarity, false, false));
    }
    return list;
}

// StartInintAllItem over 500 records: the grid's tiles, the six slots, the totals and the
// preview, the old grid's tiles removed.
void BM_InventoryRebuild500(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("items");
    rs::Screen::SetSize(1080, 1920);
    rs::Engine engine;
    rs::TweenSystem tweens;
    rs::UiSystem ui;
    engine.AddSystem(&tweens);
    engine.AddSystem(&ui);
    const MyGameData* data = MyGameData::Load();
    const rs::GameObject* tabTemplate = rs::Assets::LoadTemplate(InventoryTab::kTemplate);
    if (data == nullptr || tabTemplate == nullptr) {
        state.SkipWithError("the game database or the tab's template is missing");
        return;
    }
    const std::vector<std::string> list = SeededList(static_cast<int>(data->AllItemData.size()));
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem = list;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, list);

    rs::GameObject* canvas = rs::GameObject::Create("MenuCanvas");
    canvas->AddComponent<rs::Canvas>();
    auto* scaler = canvas->AddComponent<rs::CanvasScaler>();
    scaler->uiScaleMode = rs::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    InventoryTab* tab = rs::Instantiate(tabTemplate, canvas->transform())->GetComponent<InventoryTab>();
    rs::Instantiate(rs::Assets::LoadTemplate("Prefab_Menu/TankPreview"));
    rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
    engine.Tick(1.0f / 60.0f);  // the service's first frame builds the tab once
    int tiles = 0;
    for (auto _ : state) {
        tab->StartInintAllItem();
        tiles = tab->TileCount();
        // No Tick runs inside the loop, so destroyed tiles are removed by hand. Without this they
        // would pile up from one iteration to the next.
        engine.world().FlushDestroyed();
    }
    state.counters["tiles"] = tiles;
    // The six equipped records go to the slots, so 494 tiles are expected from 500 records.
    if (tiles != kRecords - 6) {
        state.SkipWithError("the grid does not hold every free record");
    }
    // The tween and UI systems are declared after the engine and so are destroyed before it.
    // Emptying the world here lets the objects go while both still exist.
    engine.world().DestroyAll();
}
BENCHMARK(BM_InventoryRebuild500)->Unit(benchmark::kMillisecond);

}  // namespace
