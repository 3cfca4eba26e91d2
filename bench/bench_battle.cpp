// Battle benchmarks: attack resolution throughput on a full wave and the frame cost of idle units.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/framework/Arx.h"
#include "core/framework/AttackInstance.h"
#include "core/framework/GameControl.h"
#include "core/framework/TextOverlay.h"
#include "core/framework/Unit.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TweenSystem.h"

namespace {

constexpr int kWaveSize = 90;
constexpr float kDurableHitPoints = 1e30f;

// Lays the enemies out in rows of ten, two units apart: index 37 stands at x 14, z 6. The wave of
// 90 fills nine rows.
Corvex::Unit* MakeEnemy(int index) {
    rs::GameObject* object = rs::GameObject::Create("Enemy");
    object->SetLayer(Corvex::Arx::GetLayerAIUnit());
    object->transform()->SetPosition(
        {static_cast<float>(index % 10) * 2, 0, static_cast<float>(index / 10) * 2});
    auto* unit = object->AddComponent<Corvex::Unit>();
    unit->hostileUnit = true;
    unit->useDropManager = false;
    unit->hitPointFull = kDurableHitPoints;
    unit->hitPoint = kDurableHitPoints;
    unit->MainMaterial = object->AddComponent<rs::MeshRenderer>();
    return unit;
}

// Stands in for the in-run interface, which shows every floating number it is sent.
struct FloatingTextListener {
    FloatingTextListener() {
        // The handler captures this and is registered under it, so the listener must stay at one
        // address and remove itself on destruction; copying is disabled for that reason.
        Corvex::TextOverlay::onTextOverlayE.Add(this, [this](const Corvex::TextOverlay& text) {
            lastPosition = text.pos;
            lastText = text.msg;
            // BM_ApplyAttack reads this count to confirm that hits really produced numbers.
            ++shown;
        });
    }
    ~FloatingTextListener() { Corvex::TextOverlay::onTextOverlayE.Remove(this); }
    FloatingTextListener(const FloatingTextListener&) = delete;
    FloatingTextListener& operator=(const FloatingTextListener&) = delete;

    glm::vec3 lastPosition{0.0f};
    std::string lastText;
    int shown = 0;
};

// A run scene's battle objects: battle state, ad offers, the tank and a wave of 90 enemies whose
// bodies flash when hit, with the tween system and a floating-text listener running.
struct BattleScene {
    // The rate sets the regeneration of the whole wave: the attack benchmark passes 0 to leave it
    // out, the idle one passes 2 to include it.
    explicit BattleScene(float regenRate) {
        engine.AddSystem(&tweens);
        rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject::Create("GameAdsComtrol")->AddComponent<GameAdsComtrol>();
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        tankObject->SetLayer(Corvex::Arx::GetLayerPlayer());
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        for (int i = 0; i < kWaveSize; ++i) {
            Corvex::Unit* enemy = MakeEnemy(i);
            enemy->hpRegenRate = regenRate;
            enemy->hitPoint = kDurableHitPoints / 2;  // below full, so regeneration has work to do
            enemies.push_back(enemy);
        }
    }

    // The tween system is declared after the engine and is destroyed first, so it has to be taken
    // out before the members go.
    ~BattleScene() { engine.RemoveSystem(&tweens); }
    BattleScene(const BattleScene&) = delete;
    BattleScene& operator=(const BattleScene&) = delete;

    rs::Engine engine;
    rs::TweenSystem tweens;
    FloatingTextListener texts;
    Corvex::UnitPlayer* tank = nullptr;
    std::vector<Corvex::Unit*> enemies;
};

// Measures ApplyAttack alone: the attack is built once outside the loop, and the engine does not
// tick between hits, so frame work is not included.
void BM_ApplyAttack(benchmark::State& state) {
    BattleScene scene(0);
    // Lets the new objects have their first frame before timing starts.
    scene.engine.Tick(1.0f / 60.0f);
    Corvex::AttackStats shot;
    shot.damageMin = 10;
    shot.damageMax = 20;
    shot.critChance = 0.1f;
    const Corvex::AttackInstance attack(scene.tank, shot);
    size_t next = 0;
    for (auto _ : state) {
        scene.enemies[next]->ApplyAttack(attack);
        // Goes round the wave, from index 89 back to 0, so the hits are spread over all the
        // enemies instead of striking one again and again.
        next = next + 1 == scene.enemies.size() ? 0 : next + 1;
    }
    // Guards the meaning of the result: if no number was sent or no tween is active, the hits
    // skipped part of their usual work and the time is rejected.
    if (scene.texts.shown == 0 || scene.tweens.activeCount() == 0) {
        state.SkipWithError("the hits showed no number or started no flash");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ApplyAttack);

// Measures a full frame in which nobody attacks. Hit points start at half of 1e30, so regeneration
// cannot reach the top and stop during the run.
void BM_IdleUnits90(benchmark::State& state) {
    BattleScene scene(2);
    scene.engine.Tick(1.0f / 60.0f);
    for (auto _ : state) {
        scene.engine.Tick(1.0f / 60.0f);
    }
    // Counts one item per enemy and frame, so the rate reads as units updated per second; the
    // tank's share is included in the time but not in the count.
    state.SetItemsProcessed(state.iterations() * kWaveSize);
}
BENCHMARK(BM_IdleUnits90)->Unit(benchmark::kMicrosecond);

}  // namespace
