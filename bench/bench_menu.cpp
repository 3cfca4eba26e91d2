// Menu scene benchmarks: bringing "Main Menu" up over a large profile, and a steady menu frame.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ScratchSaveDir.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "menu/shell/NavMenuControl.h"
#include "menu/shop/CashShopControl.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"

namespace {

constexpr int kRecords = 500;

// A returning player owning 500 items: the six starter items equipped, then seeded free items.
bool SeedReturningProfile() {
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr || data->AllItemData.empty()) {
        return false;
    }
    rs::MersenneSource draws;
    draws.Seed(39);
    std::vector<std::string> list;
    for (int index = 0; index < 6; ++index) {
        list.push_back(*GetItemValue::NewItemString(index, index, 1, 0, true, false));
    }
    const auto entries = static_cast<uint32_t>(data->AllItemData.size());
    while (static_cast<int>(list.size()) < kRecords) {
        const int index = static_cast<int>(draws.NextU32() % entries);
        const int rarity = static_cast<int>(draws.NextU32() % 6);
        list.push_back(
            *GetItemValue::NewItemString(static_cast<int>(list.size()), index, 1, rarity, false, false));
    }
    UserData profile = MyUserData::LoadUserData();
    profile.IsFirstPlay = false;
    profile.CurrentStoryID = 2;
    profile.LastUnlockChapter = 8;
    profile.CurrentSelectChapter = 8;
    profile.PlayerExp = 9000;
    profile.ListAllItem = list;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, list);
    return true;
}

// The menu's facilities as the game runs them headless.
struct HeadlessMenu {
    HeadlessMenu() {
        rs::Screen::SetSize(1080, 1920);
        rs::EventSystem::Current().Reset();
        engine.AddSystem(&ui);
        engine.AddSystem(&tweens);
        engine.AddSystem(audio.get());
    }
    ~HeadlessMenu() {
        engine.world().DestroyAll();
        engine.RemoveSystem(audio.get());
        engine.RemoveSystem(&tweens);
        engine.RemoveSystem(&ui);
        rs::EventSystem::Current().Reset();
    }
    rs::Engine engine;
    rs::UiSystem ui;
    rs::TweenSystem tweens;
    std::unique_ptr<rs::AudioSystem> audio = rs::AudioSystem::CreateHeadless();
};

// Loading "Main Menu" to the end of its first frame (every screen's first-frame step, the item
// service over 500 records included), the data already loaded as after the first visit.
void BM_MenuStart(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("menu-start");
    if (!SeedReturningProfile()) {
        state.SkipWithError("the game database is missing");
        return;
    }
    HeadlessMenu menu;
    menu.engine.LoadSceneNow("Main Menu");  // the templates and the atlas load once
    menu.engine.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        menu.engine.LoadSceneNow("Main Menu");
        menu.engine.Tick(1.0f / 60.0f);
    }
    if (rs::FindObjectOfType<NavMenuControl>() == nullptr) {
        state.SkipWithError("the menu scene did not come up");
    }
}
BENCHMARK(BM_MenuStart)->Unit(benchmark::kMillisecond);

// One steady frame of the home tab, its tweens settled.
void BM_MenuFrame(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("menu-frame");
    if (!SeedReturningProfile()) {
        state.SkipWithError("the game database is missing");
        return;
    }
    HeadlessMenu menu;
    menu.engine.LoadSceneNow("Main Menu");
    for (int frame = 0; frame < 120; ++frame) {
        menu.engine.Tick(1.0f / 60.0f);
    }
    for (auto _ : state) {
        menu.engine.Tick(1.0f / 60.0f);
    }
    if (rs::FindObjectOfType<NavMenuControl>() == nullptr) {
        state.SkipWithError("the menu scene did not come up");
    }
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

// Ten star-fire chests over a 200-entry catalogue in the menu: ten pool builds, the rarity rolls,
// the grant of ten items with its saves and the reveal set up. The owned list is put back between
// openings so each one starts from the same 500 records.
void BM_ChestOpenTen(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("chest-open-ten");
    MyGameData* data = MyGameData::Load();
    if (!SeedReturningProfile() || data == nullptr) {
        state.SkipWithError("the game database is missing");
        return;
    }
    const std::vector<MyIten> shipped = data->AllItemData;
    for (size_t i = shipped.size(); i < 200; ++i) {
        MyIten entry = shipped[i % shipped.size()];
        entry.IdInMyGameData = static_cast<int>(i);
        data->AllItemData.push_back(entry);
    }
    const std::vector<std::string> owned = MyUserData::LoadUserData().ListAllItem;
    HeadlessMenu menu;
    menu.engine.LoadSceneNow("Main Menu");
    menu.engine.Tick(1.0f / 60.0f);
    CashShopControl* shop = CashShopControl::Instance.get();
    if (shop == nullptr) {
        state.SkipWithError("the shop did not come up");
        data->AllItemData = shipped;
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = owned;
        MyUserData::SaveUsetData(profile);
        rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, owned);
        Wallet::SetCurrency("gems", CashShopControl::kSpecialTenGems);
        state.ResumeTiming();
        shop->OpenSpecialChest(10, CashShopControl::kEternerSet);
        state.PauseTiming();
        if (PopupOpenChest* reveal = shop->_popupOpenChest.get()) {
            reveal->SkipBtnClick();  // its chests go at the next frame's end
        }
        menu.engine.Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
    data->AllItemData = shipped;
}
BENCHMARK(BM_ChestOpenTen)->Unit(benchmark::kMillisecond);

}  // namespace
