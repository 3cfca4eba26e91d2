// Run flow benchmarks: skill hits on a full wave and the arena's queries over a stored opponent cache.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ScratchSaveDir.h"
#include "core/framework/Arx.h"
#include "core/framework/Unit.h"
#include "core/services/GameSkill.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Paths.h"
#include "platform/tween/TweenSystem.h"
#include "run/request/InGameControler.h"
#include "run/request/PlayModeControl.h"

namespace {

// The three queries of the arena screen over 1000 stored players, each reading the store afresh.
void BM_ArenaCache1000(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("run");
    rs::Engine engine;
    auto* cache = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
    std::vector<LeaderboarUserData> players(1000);
    for (int i = 0; i < 1000; ++i) {
        players[i].Uid = "player" + std::to_string(i);
        players[i].UserName = "Name " + std::to_string(i);
        players[i].Level = 1 + i % 40;
        players[i].PlayerPow = static_cast<float>((i * 7919) % 100000);
        players[i].ListItemUse = {"00001000010001", "00002001010011", "00003002010021"};
    }
    cache->SaveAllUserData(players);
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache->GetTop100Pow());
        benchmark::DoNotOptimize(cache->GetListDuel(12));
        benchmark::DoNotOptimize(cache->GetRankInLeaderboard("player500"));
    }
    engine.world().DestroyAll();
}
BENCHMARK(BM_ArenaCache1000)->Unit(benchmark::kMillisecond);

// One skill hit on each of 90 enemies in turn, each hit flashing its enemy red, a frame apart.
void BM_SkillDamage90(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("run");
    rs::Engine engine;
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    auto* run = rs::GameObject::Create("InGameControler")->AddComponent<InGameControler>();
    std::vector<Corvex::Unit*> enemies;
    for (int i = 0; i < 90; ++i) {
        rs::GameObject* object = rs::GameObject::Create("Enemy");
        object->SetLayer(Corvex::Arx::GetLayerAIUnit());
        Corvex::Unit* enemy = object->AddComponent<Corvex::Unit>();
        enemy->hitPointFull = enemy->hitPoint = 1e30f;
        enemy->hostileUnit = true;
        enemy->immunityCounter = -1;
        enemy->MainMaterial = object->AddComponent<rs::MeshRenderer>();
        enemies.push_back(enemy);
    }
    engine.Tick(1.0f / 60.0f);
    GameSkill skill;
    skill.DamageBuffMul = 1.2f;
    for (auto _ : state) {
        for (Corvex::Unit* enemy : enemies) {
            run->GetSkillDamage(enemy, skill, 0.3f);
        }
        // A frame passes between rounds, as in a run, so ended flashes leave the tween system.
        state.PauseTiming();
        engine.Tick(1.0f / 60.0f);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(enemies.size()));
    engine.world().DestroyAll();
    engine.RemoveSystem(&tweens);
}
BENCHMARK(BM_SkillDamage90);

}  // namespace
