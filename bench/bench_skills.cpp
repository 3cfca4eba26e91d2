// In-run skill benchmarks: the level-up card popup over the run scene's skill part.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "core/services/MyGameData.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenSystem.h"
#include "run/InGameControler.h"
#include "skills/SelectSkillControler.h"

namespace {

// A save directory of the benchmark's own, removed afterwards.
class SkillScratchDir {
public:
    SkillScratchDir()
        : dir_(std::filesystem::temp_directory_path() / ("rs-bench-skills-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = rs::Paths::saveDir();
        rs::Paths::SetSaveDir(dir_);
    }
    ~SkillScratchDir() {
        rs::Paths::SetSaveDir(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// From a pending pick to the shown popup with three cards drawn over the whole skill pool, then
// both slot rows of popup and HUD refreshed with five owned skills each.
void BM_OfferOpen(benchmark::State& state) {
    const SkillScratchDir scratch;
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

}  // namespace
