// Skill-handler benchmark: every active skill with a handler at level 6 with its combination made,
// beside the main gun, among 90 enemies, over ten seconds and over ten minutes of game time.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "ScratchSaveDir.h"
#include "core/framework/UnitAI.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/data/Assets.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "run/CollectibleItem.h"
#include "run/InGameControler.h"
#include "run/SpawnControler.h"
#include "skills/SelectSkillControler.h"
#include "skills/SkillManager.h"

namespace {

constexpr int kEnemies = 90;
constexpr int kShortRun = 600;   // ten seconds of game time at 60 frames a second
constexpr int kLongRun = 36000;  // ten minutes
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kCannon = 1;

void EquipCannon() {
    const MyGameData* data = MyGameData::Load();
    for (size_t i = 0; i < data->AllItemData.size(); ++i) {
        const MyIten& item = data->AllItemData[i];
        if (item.ItemType == EItemType::Weapon && static_cast<int>(item.TypeWeapon) == kCannon) {
            const std::vector<std::string> records{
                *GetItemValue::NewItemString(0, static_cast<int>(i), 1, 0, true, false)};
            UserData profile = MyUserData::LoadUserData();
            profile.ListAllItem = records;
            MyUserData::SaveUsetData(profile);
            GetItemValue::SaveListItemString(records);
            return;
        }
    }
}

void PlaceEnemies(const glm::vec3& centre, SpawnControler& director) {
    const rs::GameObject* original = rs::Assets::LoadTemplate("Prefab_Corvex/Enemies/Guard");
    for (int i = 0; i < kEnemies; ++i) {
        const float angle = glm::radians(4.0f * static_cast<float>(i));
        const float distance = 3 + static_cast<float>(i % 12);
        rs::GameObject* object =
            rs::Instantiate(original, centre + distance * glm::vec3(std::sin(angle), 0, std::cos(angle)),
                            glm::quat(1, 0, 0, 0));
        auto* enemy = object->GetComponent<Corvex::UnitAI>();
        enemy->hitPointFull = enemy->hitPoint = 1e9f;
        enemy->moveSpeed = 0;
        if (auto* agent = object->GetComponent<rs::NavMeshAgent>()) {
            agent->SetEnabled(false);
        }
        director.ListActiveEnemy.emplace_back(enemy);
    }
}

void LevelToSix(GameSkill& skill) {
    while (skill.SkillLevel < GameSkill::kMaxLevel) {
        ++skill.SkillLevel;
        SkillManager::_instant->SetSkill(skill);
    }
}

// One headless logic frame of the run scene with every handled skill and the main gun at level 6;
// the argument is the run's length in frames. The counters give the handled skills, the pickups
// left on the field and the most instances a pool holds beyond its peak out at a frame's end.
void BM_SkillsL6Enemies90(benchmark::State& state) {
    const bench_support::ScratchSaveDir scratch("skill-handlers");
    EquipCannon();
    rs::Engine engine;
    rs::PhysicsWorld physics{engine};
    rs::TweenSystem tweens;
    rs::AnimationSystem animation;
    engine.AddSystem(&tweens);
    engine.AddSystem(&animation);
    if (!engine.LoadSceneNow("Main Game")) {
        state.SkipWithError("the run scene cannot be built");
        return;
    }
    auto* director = rs::GameObject::Create("SpawnControler")->AddComponent<SpawnControler>();
    director->EnemyCountTxt = rs::GameObject::Create("EnemyCount")->AddComponent<rs::Text>();
    director->TextTimer = rs::GameObject::Create("TextTimer")->AddComponent<rs::Text>();
    director->WaveTxt = rs::GameObject::Create("WaveTxt")->AddComponent<rs::Text>();
    engine.Tick(kFrame);
    engine.Tick(kFrame);
    SelectSkillControler* offer = SelectSkillControler::_instance.get();
    InGameControler* run = InGameControler::Instance.get();
    MyGameData* database = MyGameData::Load();
    if (offer == nullptr || run == nullptr || offer->WeaponSkill == nullptr || !SkillManager::_instant) {
        state.SkipWithError("the run scene has no skill part");
        return;
    }
    run->LevelAvariable = 0;
    offer->StopAllRoutines();
    offer->ClosePopup();
    director->IsEndWave = false;
    for (CombineSkill& combination : database->ListCombineSkills) {
        combination.IsSpawn = true;
    }
    LevelToSix(*offer->WeaponSkill);
    int handled = 0;
    for (GameSkill& skill : database->listGameSkill) {
        if (skill.skillType == EGameSkillType::ActiveSkill && skill.SkillObject) {
            LevelToSix(skill);
            ++handled;
        }
    }
    PlaceEnemies(run->MainCharacter->transform()->position(), *director);
    std::map<const Pool*, size_t> peakOut;
    for (auto _ : state) {
        engine.Tick(kFrame);
        for (const Pool& pool : ObjectPoolManager::instance->poolList) {
            size_t& peak = peakOut[&pool];
            peak = std::max(peak, pool.activeList.size());
        }
    }
    size_t slack = 0;
    std::string widest;
    for (const Pool& pool : ObjectPoolManager::instance->poolList) {
        const size_t held = static_cast<size_t>(pool.GetTotalObjectCount());
        const size_t beyond = held > peakOut[&pool] ? held - peakOut[&pool] : 0;
        if (beyond > slack) {
            slack = beyond;
            widest = pool.prefab ? pool.prefab->name() : std::string("?");
        }
    }
    state.counters["skills"] = handled;
    state.counters["pickups_out"] =
        static_cast<double>(engine.world().FindObjectsOfType<CollectibleItem>().size());
    state.counters["pool_slack_max"] = static_cast<double>(slack);
    state.SetLabel("widest pool: " + widest);
}

}  // namespace

BENCHMARK(BM_SkillsL6Enemies90)->Arg(kShortRun)->Iterations(kShortRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkillsL6Enemies90)->Arg(kLongRun)->Iterations(kLongRun)->Unit(benchmark::kMillisecond);
