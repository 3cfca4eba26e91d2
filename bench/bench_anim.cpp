// Animation benchmark: one frame of the animation system over many live animators.
#include <benchmark/benchmark.h>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"

namespace {

// Times whole engine ticks with the animation system as the one added system, while a looping clip
// keeps the animators playing however many iterations run.
void BM_AnimatorsStep(benchmark::State& state) {
    rs::Engine engine;
    rs::AnimationSystem animation;
    engine.AddSystem(&animation);
    rs::AnimationClip clip;
    clip.name = "Idle";
    clip.loop = true;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* animator = rs::GameObject::Create("animated")->AddComponent<rs::Animator>();
        animator->clips = {clip};
        animator->Play("Idle");
    }
    // An untimed tick takes the first-frame work out of the measurement.
    engine.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
    }
    // Counts animators rather than frames: 10 iterations over 4000 animators report 40000 items,
    // so the rates of the three sizes can be compared.
    state.SetItemsProcessed(state.iterations() * count);
    // The system is declared after the engine and so is destroyed before it; removing it here
    // leaves the engine no pointer to a dead system.
    engine.RemoveSystem(&animation);
    engine.world().DestroyAll();
}
BENCHMARK(BM_AnimatorsStep)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
