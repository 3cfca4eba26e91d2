// In-run skill benchmarks: the level-up card popup over the run scene's skill part.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "ScratchSaveDir.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyGameData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenSystem.h"
#include "run/CollectibleItem.h"
#include "run/request/InGameControler.h"
#include "skills/offer/SelectSkillControler.h"

namespace {

// From a pending pick to the shown popup with three cards drawn over the whole skill pool, then
// both slot rows of popup and HUD refreshed with five owned skills each.
void BM_OfferOpen(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("skills");
    rs::Engine engine;
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    if (!engine.LoadSceneNow("Main Game")) {
        state.SkipWithError("the run scene cannot be built");
        return;
    }
    engine.Tick(1.0f / 60.0f);
    SelectSkillControler* offer = SelectSkillControler::_instance.get();
    InGameControler* run = InGameControler::Instance.get();
    MyGameData* database = MyGameData::Load();
    if (offer == nullptr || run == nullptr || database == nullptr) {
        state.SkipWithError("the run scene has no skill offer");
        return;
    }
    offer->IsFirstSkillSelect = false;
    for (const int id : {7, 8, 9, 10, 22, 23, 24, 25, 26}) {
        GameSkill* skill = database->FindSkill(id);
        skill->SkillLevel = 1;
        offer->AddActiveSkill(*skill);
    }
    offer->SkillState = 0;  // the whole pool stays on offer
    size_t cards = 0;
    for (auto _ : state) {
        run->LevelAvariable = 1;
        engine.Tick(1.0f / 60.0f);  // the pick is taken and the popup's wait starts
        engine.Tick(0.25f);         // frames are at most a third of a second long, so the wait takes two
        engine.Tick(0.25f);         // the wait ends: cards and buttons are built
        offer->AddActiveSkill(*offer->WeaponSkill);
        cards += offer->IDSkillSelects.size();
        state.PauseTiming();
        offer->ClosePopup();
        engine.Tick(1.0f / 60.0f);  // the old cards are destroyed outside the measure
        state.ResumeTiming();
    }
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kAvgIterations);
    rs::Time::SetTimeScale(1);
    engine.world().DestroyAll();
}
BENCHMARK(BM_OfferOpen)->Unit(benchmark::kMillisecond);

// Closes the card popup the collected experience opened and drops the level-ups still waiting:
// the popup pauses the game, and the pulls with it.
void DeclineLevelUps() {
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->LevelAvariable = 0;
    }
    if (SelectSkillControler* offer = SelectSkillControler::_instance.get(); offer != nullptr && offer->PopupShown()) {
        offer->ClosePopup();
    }
    rs::Time::SetTimeScale(1);
}

// 300 experience orbs dropped in a ring inside the tank's magnet, then the frames of their pull
// and collection; the figure is the mean frame.
void BM_MagnetOrbs300(benchmark::State& state) {
    constexpr int kOrbs = 300;
    constexpr int kFrames = 30;  // half a second: every pull of 0.35 s ends
    const bench_support::ScratchSaveDir scratch("skills");
    rs::Engine engine;
    rs::PhysicsWorld physics{engine};
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    if (!engine.LoadSceneNow("Main Game")) {
        state.SkipWithError("the run scene cannot be built");
        return;
    }
    engine.Tick(1.0f / 60.0f);
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    auto* orb = const_cast<rs::GameObject*>(rs::Assets::LoadTemplate("Prefab_Corvex/Pickups/ExpOrb"));
    if (tank == nullptr || orb == nullptr) {
        state.SkipWithError("the run scene has no tank or no orb template");
        return;
    }
    double frameSeconds = 0;
    int left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const glm::vec3 centre = tank->transform()->position();
        for (int i = 0; i < kOrbs; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kOrbs;
            const float radius = 1.0f + 1.5f * static_cast<float>(i % 3) / 2;
            ObjectPoolManager::Spawn(
                orb, centre + glm::vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius),
                glm::quat(1, 0, 0, 0));
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        for (int f = 0; f < kFrames; ++f) {
            engine.Tick(1.0f / 60.0f);
            DeclineLevelUps();
        }
        frameSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
        state.PauseTiming();
        for (CollectibleItem* item : engine.world().FindObjectsOfType<CollectibleItem>()) {
            left += item->_collectType == CollectType::Exp && item->gameObject()->activeSelf() ? 1 : 0;
        }
        state.ResumeTiming();
    }
    state.counters["frame_ms"] = benchmark::Counter(frameSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["orbs_left"] = benchmark::Counter(left, benchmark::Counter::kAvgIterations);
    rs::Time::SetTimeScale(1);
    engine.world().DestroyAll();
}
BENCHMARK(BM_MagnetOrbs300)->Unit(benchmark::kMillisecond);

}  // namespace
