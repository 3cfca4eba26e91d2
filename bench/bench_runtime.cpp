// Runtime benchmarks: per-frame cost of components and of resuming routines.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Engine.h"

namespace {

// Times a frame that updates 10 000 components, a frame that resumes 10 000 waiting routines, and
// a batch of routine starts. Each benchmark builds an engine before it creates any object. The
// first two run one frame ahead of the timed loop, so first-frame work stays out of the figure.
// The third never ticks and rebuilds its engine in every iteration, so routines do not pile up
// from one to the next.
class Spinner : public rs::Component {
    RS_COMPONENT(Spinner, rs::Component)
public:
    float angle = 0;

protected:
    void Update() override { angle += rs::Time::deltaTime(); }
};

class Waiter : public rs::Component {
    RS_COMPONENT(Waiter, rs::Component)
public:
    int resumes = 0;
    rs::Routine Loop() {
        // There is no exit, so a started routine keeps waiting for the next frame and the load
        // does not shrink while frames are timed.
        while (true) {
            co_await rs::NextFrame();
            ++resumes;
        }
    }
};

void BM_Components10k(benchmark::State& state) {
    rs::Engine engine;
    for (int i = 0; i < 10000; ++i) {
        rs::GameObject::Create("spinner")->AddComponent<Spinner>();
    }
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Components10k)->Unit(benchmark::kMillisecond);

void BM_Routines10k(benchmark::State& state) {
    rs::Engine engine;
    rs::GameObject* holder = rs::GameObject::Create("holder");
    Waiter* waiter = holder->AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i) {
        waiter->StartRoutine(waiter->Loop());
    }
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(waiter->resumes);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Routines10k)->Unit(benchmark::kMillisecond);

// 16 000 routine starts shared among 1 or 16 components: a start must not cost more on a
// component that already runs many. Only the starts are timed.
void BM_RoutineStarts16k(benchmark::State& state) {
    constexpr int kStarts = 16000;
    const auto owners = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        {
            rs::Engine engine;
            std::vector<Waiter*> waiters;
            for (size_t i = 0; i < owners; ++i) {
                waiters.push_back(rs::GameObject::Create("holder")->AddComponent<Waiter>());
            }
            state.ResumeTiming();
            for (int i = 0; i < kStarts; ++i) {
                // With 16 owners, start 17 goes to waiter 1 and each waiter ends up with 1000
                // routines; with one owner all 16 000 gather on it.
                Waiter* waiter = waiters[static_cast<size_t>(i) % owners];
                benchmark::DoNotOptimize(waiter->StartRoutine(waiter->Loop()));
            }
            // The clock stops before the closing brace, so destroying the engine is not counted.
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kStarts);
}
BENCHMARK(BM_RoutineStarts16k)->ArgName("components")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

}  // namespace
