// Skill-handler benchmark: the run scene with the main gun and every skill that has a handler
// template at level 6, each with its combination made, among 90 enemies.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "QuietRunStart.h"
#include "ScratchSaveDir.h"
#include "core/framework/UnitAI.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/data/Assets.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "run/CollectibleItem.h"
#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"
#include "skills/offer/SelectSkillControler.h"
#include "skills/offer/SkillCombineManager.h"
#include "skills/offer/SkillManager.h"
#include "support/ChapterProfile.h"

namespace {

constexpr int kEnemies = 90;
constexpr float kEnemyReach = 12;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerMinute = 60 * 60;
constexpr int kFrames = 10 * kFramesPerMinute;  // 10 minutes of game time
constexpr size_t kPoolSlack = 2;                // the pre-warm a pool may hold above its peak

// Enemies standing still on a spiral from 3 to 12 units around the tank.
void PlaceEnemies(const glm::vec3& centre, SpawnControler& director) {
    const rs::GameObject* original = rs::Assets::LoadTemplate("Prefab_Corvex/Enemies/Guard");
    for (int i = 0; i < kEnemies; ++i) {
        const float angle = glm::radians(4.0f * static_cast<float>(i));
        const float distance = 3 + (kEnemyReach - 3) * static_cast<float>(i % 10) / 9.0f;
        rs::GameObject* object =
            rs::Instantiate(original, centre + distance * glm::vec3(std::sin(angle), 0, std::cos(angle)),
                            glm::quat(1, 0, 0, 0));
        auto* enemy = object->GetComponent<Corvex::UnitAI>();
        enemy->hitPointFull = enemy->hitPoint = 1e9f;
        enemy->moveSpeed = 0;
        enemy->aggroRange = 0;
        enemy->enableContactAttack = false;
        if (auto* agent = object->GetComponent<rs::NavMeshAgent>()) {
            agent->SetEnabled(false);
        }
        director.ListActiveEnemy.emplace_back(enemy);
    }
}

// Every active skill whose record carries a handler template, so handlers added later join in.
std::vector<GameSkill*> SkillsWithHandlers(MyGameData& data) {
    std::vector<GameSkill*> skills;
    for (GameSkill& skill : data.listGameSkill) {
        if (skill.skillType == EGameSkillType::ActiveSkill && skill.SkillObject) {
            skills.push_back(&skill);
        }
    }
    return skills;
}

// Makes every combination one of the skills is part of, straight on the run's records.
void MakeCombinations(const std::vector<GameSkill*>& skills, SkillCombineManager& combine) {
    for (CombineSkill* combination : combine.ListCombineSkills) {
        for (const GameSkill* skill : skills) {
            if (combination != nullptr && (combination->CombineSkill1 == skill->SkillID ||
                                           combination->CombineSkill2 == skill->SkillID)) {
                combination->IsSpawn = true;
            }
        }
    }
}

void LevelToTop(GameSkill& skill) {
    while (skill.SkillLevel < GameSkill::kMaxLevel) {
        ++skill.SkillLevel;
        SkillManager::_instant->SetSkill(skill);
    }
}

struct PoolWatch {
    size_t peak = 0;
};

// Samples every pool's active count once the frame's updates and routines have run and before
// the tweens do, since a cast may take new objects in the very frame whose tweens return the last
// cast's: sampled only after the frame, that moment's peak would be missed.
class PoolPeakWatch : public rs::EngineSystem {
public:
    void AfterUpdate(float /*dt*/) override { Sample(); }
    void Sample() {
        if (ObjectPoolManager::instance == nullptr) {
            return;
        }
        for (const Pool& pool : ObjectPoolManager::instance->poolList) {
            PoolWatch& watch = watched[pool.prefab.get()];
            watch.peak = std::max(watch.peak, pool.activeList.size());
        }
    }
    std::map<const rs::GameObject*, PoolWatch> watched;
};

// One headless frame of the run scene (physics contacts, routines, tweens, timelines) with the
// main gun and every handled skill at level 6; a run of the benchmark is 10 minutes of game time.
void BM_SkillsL6Enemies90(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("skill-handlers");
    test_support::EquipOnly(test_support::FirstCatalogueWeapon(), 0);
    rs::Engine engine;
    rs::PhysicsWorld physics{engine};
    PoolPeakWatch peaks;
    rs::TweenSystem tweens;
    rs::AnimationSystem timelines;
    engine.AddSystem(&peaks);  // ahead of the tweens
    engine.AddSystem(&tweens);
    engine.AddSystem(&timelines);
    if (!engine.LoadSceneNow("Main Game")) {
        state.SkipWithError("the run scene cannot be built");
        return;
    }
    engine.Tick(kFrame);
    engine.Tick(kFrame);
    SpawnControler* director = SpawnControler::_instance.get();  // the scene's, before its first fight
    SelectSkillControler* offer = SelectSkillControler::_instance.get();
    InGameControler* run = InGameControler::Instance.get();
    MyGameData* data = MyGameData::Load();
    if (director == nullptr || offer == nullptr || run == nullptr || offer->WeaponSkill == nullptr ||
        !SkillManager::_instant || !SkillCombineManager::_instance || data == nullptr) {
        state.SkipWithError("the run scene has no wave director, main gun or skill part");
        return;
    }
    bench_support::SkipTheOpening(*offer, *run, *director);
    // The skills' pools (and what their hits drop) are those that come with the skills.
    const std::deque<Pool>& pools = ObjectPoolManager::instance->poolList;
    std::set<const rs::GameObject*> before;
    for (const Pool& pool : pools) {
        before.insert(pool.prefab.get());
    }
    const std::vector<GameSkill*> skills = SkillsWithHandlers(*data);
    MakeCombinations(skills, *SkillCombineManager::_instance);
    LevelToTop(*offer->WeaponSkill);
    for (GameSkill* skill : skills) {
        LevelToTop(*skill);  // straight through the manager, past the slots a run allows
    }
    PlaceEnemies(run->MainCharacter->transform()->position(), *director);
    engine.Tick(kFrame);

    peaks.watched.clear();  // from the skills' first frame on
    int shots = 0;
    MyEventManager::TankShooting.Add(&shots, [&shots] { ++shots; });
    std::vector<double> minuteSeconds;
    size_t frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.Tick(kFrame);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        const size_t minute = frame++ / kFramesPerMinute;
        minuteSeconds.resize(std::max(minuteSeconds.size(), minute + 1));
        minuteSeconds[minute] += took.count();
        peaks.Sample();
    }
    MyEventManager::TankShooting.Remove(&shots);
    engine.RemoveSystem(&peaks);

    int overgrown = 0;
    for (const Pool& pool : pools) {
        if (before.count(pool.prefab.get()) > 0) {
            continue;
        }
        const size_t peak = peaks.watched[pool.prefab.get()].peak;
        const size_t size = static_cast<size_t>(pool.GetTotalObjectCount());
        const std::string name = pool.prefab ? pool.prefab->name() : std::string("(gone)");
        state.counters[name + ".peak"] = static_cast<double>(peak);
        state.counters[name + ".size"] = static_cast<double>(size);
        overgrown += size > peak + kPoolSlack ? 1 : 0;
    }
    int orbsLeft = 0;
    for (const CollectibleItem* item : rs::FindObjectsOfType<CollectibleItem>()) {
        orbsLeft += item->_collectType == CollectType::Exp ? 1 : 0;
    }
    state.counters["skills"] = static_cast<double>(skills.size());
    state.counters["exp_orbs_left"] = orbsLeft;  // a standing tank collects none of the house's orbs
    state.counters["gun_shots"] = shots;
    state.counters["pools_over_peak_plus_2"] = overgrown;
    if (!minuteSeconds.empty()) {
        state.counters["first_minute_ms"] = 1e3 * minuteSeconds.front() / kFramesPerMinute;
        state.counters["last_minute_ms"] = 1e3 * minuteSeconds.back() / kFramesPerMinute;
    }
}

}  // namespace

BENCHMARK(BM_SkillsL6Enemies90)->Iterations(kFrames)->Unit(benchmark::kMillisecond);
