// Arena benchmarks: opening the arena over a full opponent cache.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ScratchSaveDir.h"
#include "core/services/GetItemValue.h"
#include "core/services/ItemEnums.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "live/arena/PopupArenaManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "run/request/PlayModeControl.h"
#include "run/tank/TankModel.h"

namespace {

constexpr int kCacheRecords = 340;

// 340 published records, each with six equipped items of seeded kinds and levels.
std::vector<LeaderboarUserData> SeededCache(const MyGameData& data) {
    // A fixed seed makes the draws, and so the cache, the same in each run. Adding or reordering a
    // draw changes the records that follow.
    rs::MersenneSource draws;
    draws.Seed(44);
    std::vector<int> byType[6];
    // Groups item indices by type, with the enum value as the array index, so the types in the
    // database must lie between 0 and 5.
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        byType[static_cast<int>(data.AllItemData[i].ItemType)].push_back(static_cast<int>(i));
    }
    std::vector<LeaderboarUserData> cache;
    for (int r = 0; r < kCacheRecords; ++r) {
        LeaderboarUserData record;
        record.Uid = "bench-" + std::to_string(r);
        record.UserName = "Player " + std::to_string(r);
        record.Level = 1 + static_cast<int>(draws.NextU32() % 20);
        record.PlayerPow = static_cast<float>(draws.NextU32() % 100000);
        for (const std::vector<int>& kind : byType) {
            // A type without items is left out, which also avoids a remainder by zero in the draw
            // below.
            if (!kind.empty()) {
                const int index = kind[draws.NextU32() % kind.size()];
                // The remainders bound the drawn arguments: 1 to 50 for the first and 0 to 5 for
                // the second.
                record.ListItemUse.push_back(
                    *GetItemValue::NewItemString(0, index, 1 + static_cast<int>(draws.NextU32() % 50),
                                                 static_cast<int>(draws.NextU32() % 6), true, false));
            }
        }
        cache.push_back(std::move(record));
    }
    return cache;
}

// Clears the models that one opening put on the podium, so they do not pile up and make later
// iterations slower. Children without a TankModel stay.
void RemovePodiumModels(const PopupArenaManager& arena) {
    // Walks a copy of the child list, because detaching a child changes the original during the
    // loop.
    for (rs::Transform* child : std::vector<rs::Transform*>(arena.warpTankModel->children())) {
        if (child->gameObject()->GetComponent<TankModel>() != nullptr) {
            // Detaching takes the model out of the podium at once, whenever the destruction itself
            // takes effect.
            child->SetParent(nullptr);
            rs::Destroy(child->gameObject());
        }
    }
}

// Opening the arena as a first opening of a visit does it: podium models, six duel rows and a
// board of 100 rows with the player's own row.
void BM_ArenaOpen(benchmark::State& state) {
    // Must come before the profile is loaded and saved, so that the benchmark works on its own
    // store and not the user's. Being declared first, it is also destroyed last, after the engine.
    const bench_support::ScratchSaveDir scratch("arena-open");
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr || data->AllItemData.empty()) {
        state.SkipWithError("the game database is missing");
        return;
    }
    UserData profile = MyUserData::LoadUserData();
    profile.IsFirstPlay = false;
    profile.CurrentStoryID = 2;
    profile.FirstGift = true;
    profile.LastUnlockChapter = 8;
    profile.PlayerLevel = 10;
    // Saved before the menu scene loads, so that the scene finds this profile when it starts.
    MyUserData::SaveUsetData(profile);
    rs::Screen::SetSize(1080, 1920);
    // The event system is shared by the whole process, so it is reset here and again at the end to
    // keep state from passing between benchmarks.
    rs::EventSystem::Current().Reset();
    rs::Engine engine;
    rs::UiSystem ui;
    rs::TweenSystem tweens;
    const std::unique_ptr<rs::AudioSystem> audio = rs::AudioSystem::CreateHeadless();
    engine.AddSystem(&ui);
    engine.AddSystem(&tweens);
    engine.AddSystem(audio.get());
    engine.LoadSceneNow("Main Menu");
    engine.Tick(1.0f / 60.0f);
    PopupArenaManager* arena = PopupArenaManager::_instance.get();
    if (arena == nullptr || PlayModeControl::_instance.get() == nullptr) {
        state.SkipWithError("the menu has no arena");
        return;
    }
    PlayModeControl::_instance->SaveAllUserData(SeededCache(*data));
    for (auto _ : state) {
        // Puts the arena back to its unopened state. Without this, later iterations would find the
        // flags and list of the previous opening and could skip the work being measured.
        arena->Top100.clear();
        arena->isTop3Init = false;
        arena->IsDuelListInit = false;
        arena->IsPowTab = false;
        arena->ShowDuelPopup();
        arena->ShowTopPow();
        // The check, the clean-up and the tick that follows them are kept out of the timing, which
        // covers the resets and the two Show calls.
        state.PauseTiming();
        // A short board would make the opening look cheaper than it is, so the run is reported as
        // an error instead of a time.
        if (arena->WarpLeaderBoard->childCount() != PlayModeControl::kTopCount) {
            state.SkipWithError("the board is not full");
            break;
        }
        RemovePodiumModels(*arena);
        engine.Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
    // Objects are destroyed while their systems still exist. The systems are then removed by hand
    // because they are declared after the engine and would be destroyed before it.
    engine.world().DestroyAll();
    engine.RemoveSystem(audio.get());
    engine.RemoveSystem(&tweens);
    engine.RemoveSystem(&ui);
    rs::EventSystem::Current().Reset();
}
BENCHMARK(BM_ArenaOpen)->Unit(benchmark::kMillisecond);

}  // namespace
