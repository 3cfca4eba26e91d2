// Main-gun benchmark: the run scene with one gun at level 6 firing at 90 enemies.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "QuietRunStart.h"
#include "ScratchSaveDir.h"
#include "core/framework/UnitAI.h"
#include "core/services/MyEventManager.h"
#include "platform/data/Assets.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"
#include "skills/offer/SelectSkillControler.h"
#include "skills/offer/SkillManager.h"
#include "support/ChapterProfile.h"

namespace {

constexpr int kEnemies = 90;
constexpr int kFrames = 600;  // 10 s of game time at 60 frames a second
constexpr float kFrame = 1.0f / 60.0f;

// Lays the enemies around the centre at 4 degree steps, so 90 of them close the full circle, while
// the distance cycles from 5 to 14. Enemy 12 stands at 48 degrees and distance 7.
void PlaceEnemies(const glm::vec3& centre, SpawnControler& director) {
    const rs::GameObject* original = rs::Assets::LoadTemplate("Prefab_Corvex/Enemies/Guard");
    for (int i = 0; i < kEnemies; ++i) {
        const float angle = glm::radians(4.0f * static_cast<float>(i));
        const float distance = 5 + static_cast<float>(i % 10);
        rs::GameObject* object =
            rs::Instantiate(original, centre + distance * glm::vec3(std::sin(angle), 0, std::cos(angle)),
                            glm::quat(1, 0, 0, 0));
        auto* enemy = object->GetComponent<Corvex::UnitAI>();
        // Far more health than ten seconds of fire should take, so that the number of targets
        // stays the same through the measured frames.
        enemy->hitPointFull = enemy->hitPoint = 1e9f;
        enemy->moveSpeed = 0;
        if (auto* agent = object->GetComponent<rs::NavMeshAgent>()) {
            // Together with the zero speed this keeps navigation from shifting the enemies out of
            // their ring.
            agent->SetEnabled(false);
        }
        // These enemies are instantiated directly instead of through the director, so they are
        // entered in its active list by hand.
        director.ListActiveEnemy.emplace_back(enemy);
    }
}

// One headless logic frame of the run scene while the gun of the family (argument, 1 to 7) fires
// at level 6; each run of the benchmark is 10 s of game time.
void BM_MainGunL6Enemies90(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the engine and its systems.
    const bench_support::ScratchSaveDir scratch("guns");
    // The weapon is equipped before the scene loads, so the run starts with it.
    test_support::EquipOnly(test_support::FirstCatalogueWeapon(static_cast<int>(state.range(0))), 0);
    rs::Engine engine;
    rs::PhysicsWorld physics{engine};
    rs::TweenSystem tweens;
    engine.AddSystem(&tweens);
    if (!engine.LoadSceneNow("Main Game")) {
        state.SkipWithError("the run scene cannot be built");
        return;
    }
    // The scene gets two frames to start up before its shared instances are read below.
    engine.Tick(kFrame);
    engine.Tick(kFrame);
    SpawnControler* director = SpawnControler::_instance.get();  // the scene's, before its first fight
    SelectSkillControler* offer = SelectSkillControler::_instance.get();
    InGameControler* run = InGameControler::Instance.get();
    // The order matters: offer is tested before its WeaponSkill is read, and all the pointers are
    // tested before the setup below dereferences them.
    if (director == nullptr || offer == nullptr || run == nullptr || offer->WeaponSkill == nullptr ||
        !SkillManager::_instant) {
        state.SkipWithError("the run scene has no wave director or main gun");
        return;
    }
    bench_support::SkipTheOpening(*offer, *run, *director);
    // Climbs one level at a time and hands each to SetSkill instead of jumping to the top. A gun
    // at level 1 passes through level 2 and each one after it; a gun already at the maximum is
    // left alone.
    while (offer->WeaponSkill->SkillLevel < GameSkill::kMaxLevel) {
        ++offer->WeaponSkill->SkillLevel;
        SkillManager::_instant->SetSkill(*offer->WeaponSkill);
    }
    PlaceEnemies(run->MainCharacter->transform()->position(), *director);
    int shots = 0;
    // The address of shots is the key that Remove needs later. The handler refers to a local
    // variable while the event is static, so it must be removed before this function ends.
    MyEventManager::TankShooting.Add(&shots, [&shots] { ++shots; });
    for (auto _ : state) {
        engine.Tick(kFrame);
    }
    MyEventManager::TankShooting.Remove(&shots);
    state.counters["frames"] = static_cast<double>(state.iterations());
    state.counters["shots"] = shots;
    if (shots == 0) {
        state.SkipWithError("the gun fired no shot: the frames measured an idle gun");
    }
}

}  // namespace

// DenseRange includes both ends, so seven benchmarks are registered. The fixed iteration count
// keeps the library from choosing its own, so each gun is measured over the same stretch of play.
BENCHMARK(BM_MainGunL6Enemies90)->DenseRange(1, 7)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
