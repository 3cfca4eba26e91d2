// Trigger benchmarks: a frame in which 300 pooled trigger objects are handed out and returned, as
// the skill objects and pickups of a busy wave are, with the physics step that follows each.
#include <vector>

#include <benchmark/benchmark.h>

#include "core/framework/Trigger.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace {

// A pooled kind that keeps the base's enable step and handles contact itself.
class PooledSkillObject : public Corvex::Trigger {
    RS_COMPONENT(PooledSkillObject, Corvex::Trigger)
public:
    int contacts = 0;
    void OnTriggerEnter(rs::Collider& /*other*/) override { ++contacts; }
};

constexpr int kHandOuts = 300;

void BM_TriggerHandOut300(benchmark::State& state) {
    rs::Engine engine;
    rs::PhysicsWorld physics(engine);
    rs::GameObject* effect = rs::GameObject::Create("HitEffect");
    effect->SetActive(false);
    rs::GameObject* skillObject = rs::GameObject::Create("SkillObject");
    skillObject->SetActive(false);
    skillObject->AddComponent<rs::MeshRenderer>();
    skillObject->AddComponent<rs::SphereCollider>();
    skillObject->AddComponent<PooledSkillObject>()->triggerEffObj = effect;
    ObjectPoolManager::New(skillObject, kHandOuts);
    engine.Tick(1.0f / 60.0f);

    const float step = rs::Time::fixedDeltaTime();
    std::vector<rs::GameObject*> handedOut(kHandOuts);
    for (auto _ : state) {
        for (int i = 0; i < kHandOuts; ++i) {
            handedOut[static_cast<size_t>(i)] = ObjectPoolManager::Spawn(
                skillObject, glm::vec3(static_cast<float>(i % 20), 0, static_cast<float>(i / 20)),
                glm::quat(1, 0, 0, 0));
        }
        physics.FixedStep(step);  // the colliders switched on join the broadphase in the frame's step
        for (rs::GameObject* object : handedOut) {
            ObjectPoolManager::Unspawn(object);
        }
        physics.FixedStep(step);  // and leave it in the next one
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kHandOuts);
    state.counters["pool_total"] = ObjectPoolManager::instance->poolList.front().GetTotalObjectCount();
}
BENCHMARK(BM_TriggerHandOut300)->Unit(benchmark::kMillisecond);

}  // namespace
