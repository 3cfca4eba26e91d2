/*
 * Provides the fixture that skill tests build on: a real run scene with enemies that stand still,
 * survive, and have their damage logged. SetUp loads the database and registers the scene but does
 * not build it, so a test can first equip weapons and give skill records handlers of its own.
 * EnterArena then loads the scene, which runs BuildArena, and caches the controllers; PlaceEnemy
 * comes after that, because building the scene empties the enemy lists. Frames ticks the engine
 * and compares hit points after each tick to fill hits.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/BoxDropHook.h"
#include "core/services/GetItemValue.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/data/Assets.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "run/RunFixture.h"
#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"
#include "skills/SkillHandler.h"
#include "skills/SkillTrigger.h"
#include "skills/offer/SelectSkillControler.h"
#include "skills/offer/SkillCombineManager.h"
#include "skills/offer/SkillManager.h"

namespace skills_test {

// A handler that notes each level row it applied, whether it came before its first frame, and
// whether its combination (when it has one) was made at that moment.
class TestSkillHandler : public SkillHandler {
    RS_COMPONENT(TestSkillHandler, SkillHandler)
public:
    // Set on the template by GiveHandler; its default of -1 stands for no combination.
    int combinationPosition = -1;
    RS_FIELDS(RS_F(combinationPosition))

    struct Applied {
        int level;
        bool beforeFirstFrame;
        bool combinationMade;
    };
    std::vector<Applied> applied;

protected:
    void ApplyLevel(int level) override;
};

// A skill volume reporting to its handler.
class TestSkillVolume : public SkillTrigger {
    RS_COMPONENT(TestSkillVolume, SkillTrigger)
};

// A breakable box's drop, counted.
class TestBoxDrop : public rs::Component, public Corvex::BoxDropHook {
    RS_COMPONENT(TestBoxDrop, rs::Component)
public:
    int drops = 0;
    void SpawnDropObj() override { ++drops; }
};

// The run scene with its real run controller, tank and skill part, a wave director whose fight is
// running, enemies of a shipped template placed by the test with high hit points and no
// navigation, a seeded random source, and each enemy's hits recorded frame by frame.
class SkillArena : public run_test::RunTest {
protected:
    // Large enough to outlast a test's hits. At this size a float moves in steps of 0.0625, so
    // recorded damage is exact only to about that amount.
    static constexpr float kEnemyHitPoints = 1e6f;
    static constexpr const char* kEnemyTemplate = "Prefab_Corvex/Enemies/Guard";
    static constexpr const char* kArenaScene = "Skill Arena";
    // SetUp clears by position, so this relies on the gun records being the first seven in
    // listGameSkill.
    static constexpr size_t kGunRecords = 7;

    // SetUp reads it, so a derived fixture has to set it earlier, for example in its constructor.
    bool withMainGun = false;  // whether the run start makes the equipped gun's handler

    // One enemy's loss of hit points over one tick: several hits within the same tick become a
    // single entry with their sum.
    struct Hit {
        float time;
        float damage;
    };

    void SetUp() override {
        RunTest::SetUp();
        audio = rs::AudioSystem::CreateHeadless();
        engine.AddSystem(audio.get());
        engine.AddSystem(&tweens);
        engine.AddSystem(&input);
        input.AddSource(&script);
        database = MyGameData::Load();
        ASSERT_NE(database, nullptr);
        if (!withMainGun) {
            // The shipped guns' handlers would fire at the test's enemies; these tests leave them out.
            for (size_t i = 0; i < kGunRecords && i < database->listGameSkill.size(); ++i) {
                database->listGameSkill[i].SkillObject = nullptr;
            }
        }
        // Only registers the builder; the arena is made when EnterArena loads the scene, after the
        // test has prepared records and handlers.
        rs::SceneManager::Register(kArenaScene, [this] { BuildArena(); });
        rs::SceneManager::Register("Empty Test Scene", [] {});
    }
    void TearDown() override {
        // Objects are destroyed while the systems they may use are still registered. The systems
        // then leave in the reverse of the order they were added, and the audio system is freed
        // only after its removal.
        engine.world().DestroyAll();
        input.RemoveSource(&script);
        engine.RemoveSystem(&input);
        engine.RemoveSystem(&tweens);
        engine.RemoveSystem(audio.get());
        audio.reset();
        // SetUp and GiveHandler write into the loaded database, so without this the next test
        // could start with cleared guns or pointers to destroyed handler templates.
        rs::Assets::UnloadAll();  // the database was changed in place
        RunTest::TearDown();
    }

    // The first catalogue entry of a weapon family, equipped.
    void EquipWeapon(EWeaponType family, bool deleted = false) {
        for (size_t i = 0; i < database->AllItemData.size(); ++i) {
            const MyIten& item = database->AllItemData[i];
            if (item.ItemType == EItemType::Weapon && item.TypeWeapon == family) {
                // The first argument is the number of records so far, so successive calls pass 0,
                // 1, 2 and no two records share it.
                std::string record = *GetItemValue::NewItemString(static_cast<int>(records.size()),
                                                                  static_cast<int>(i), 1, 0, true, false);
                // A deleted item still takes its place in the list, so the numbers of later items
                // are unaffected.
                records.push_back(deleted ? GetItemValue::AddDeleteString(record) : record);
                SaveItems();
                return;
            }
        }
        ADD_FAILURE() << "the shipped catalogue has no weapon of family " << static_cast<int>(family);
    }
    void SaveItems() {
        // Loads the profile first and replaces only its item list, which keeps the other saved
        // fields. The same list goes to GetItemValue as well, so the two stores agree.
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = records;
        MyUserData::SaveUsetData(profile);
        GetItemValue::SaveListItemString(records);
    }

    // A handler template for a skill record; the record's object is made from it.
    TestSkillHandler* GiveHandler(int skillID, ESkillHolderType holder = ESkillHolderType::None,
                                  int combinationPosition = -1) {
        // The ID must exist in the database, as the result is used below without a check.
        GameSkill* skill = database->FindSkill(skillID);
        rs::GameObject* object = rs::GameObject::Create("Handler" + std::to_string(skillID));
        // Switched off before the component is added, so the template does not run as a handler in
        // its own right.
        object->SetActive(false);
        auto* handler = object->AddComponent<TestSkillHandler>();
        handler->CurrentSkillID = skillID;
        handler->combinationPosition = combinationPosition;
        rs::DontDestroyOnLoad(object);  // outlives the scene loads of the test
        skill->SkillObject = object;
        skill->SkillParrent = holder;
        templates.push_back(object);
        return handler;
    }

    // A failed ASSERT leaves only this function, not the calling test, which has to check
    // HasFatalFailure if it must stop. The cached pointers belong to the scene just loaded and are
    // fetched anew on each call.
    void EnterArena() {
        ASSERT_TRUE(engine.LoadSceneNow(kArenaScene));
        Frames(2);  // the tank's progression takes its first level on its second frame
        run = InGameControler::Instance.get();
        tank = Corvex::GameControl::GetPlayer();
        offer = SelectSkillControler::_instance.get();
        manager = SkillManager::_instant.get();
        combine = SkillCombineManager::_instance.get();
        ASSERT_NE(run, nullptr);
        ASSERT_NE(tank, nullptr);
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(combine, nullptr);
        SpawnControler::_instance->IsEndWave = false;
        ASSERT_EQ(run->LevelAvariable, 0) << "the first level offers no pick";
    }

    // Enemies, lastHitPoints and hits are parallel lists, so the three pushes at the end must stay
    // together: the enemy placed second has its damage in hits[1].
    Corvex::UnitAI* PlaceEnemy(const glm::vec3& at, const char* enemyTemplate = kEnemyTemplate) {
        const rs::GameObject* original = rs::Assets::LoadTemplate(enemyTemplate);
        rs::GameObject* object = rs::Instantiate(original, at, glm::quat(1, 0, 0, 0));
        auto* enemy = object->GetComponent<Corvex::UnitAI>();
        enemy->hitPointFull = kEnemyHitPoints;
        enemy->hitPoint = kEnemyHitPoints;
        enemy->moveSpeed = 0;
        enemy->aggroRange = 0;  // a target that never engages or rams, so only the skills change hit points
        enemy->enableContactAttack = false;
        // With its agent disabled the enemy stays where the test put it, so distances to the tank
        // and to skill volumes are the test's own.
        if (auto* agent = object->GetComponent<rs::NavMeshAgent>()) {
            agent->SetEnabled(false);
        }
        enemies.push_back(enemy);
        lastHitPoints.push_back(kEnemyHitPoints);
        hits.emplace_back();
        return enemy;
    }

    // Frames that also record every enemy's hits.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
            RecordHits();
        }
    }
    // Steps of 0.05 s, rounded to the nearest count: Seconds(1) runs 20 ticks and Seconds(0.12f)
    // runs 2. The steps are three times as long as those of Frames by default, so more hits can
    // merge into one entry.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    // Frames until the card popup is up (at most about a second of game time).
    bool UntilPopup() {
        // Runs no tick at all if the popup is already up, and gives up after 60 ticks of 0.05
        // each. EnterArena must have set offer.
        for (int i = 0; i < 60 && !offer->PopupShown(); ++i) {
            Frames(1, 0.05f);
        }
        return offer->PopupShown();
    }
    std::vector<BtnSelectSkill*> Cards() const {
        std::vector<BtnSelectSkill*> cards;
        for (rs::Transform* child : offer->BtnGroupObj->children()) {
            // A destroyed card can remain among the children until its removal is carried out;
            // without this check, replaced cards would be returned along with the new ones.
            if (!child->gameObject()->destroyPending()) {
                cards.push_back(child->gameObject()->GetComponent<BtnSelectSkill>());
            }
        }
        return cards;
    }
    std::vector<int> CardIds() const {
        std::vector<int> ids;
        for (const BtnSelectSkill* card : Cards()) {
            ids.push_back(card->BtnID);
        }
        return ids;
    }
    static std::string TextOf(const rs::Transform* holder) {
        const auto* text = holder->gameObject()->GetComponentInChildren<rs::Text>(true);
        return text ? text->text : std::string();
    }
    std::vector<TestSkillHandler*> Handlers(int skillID) {
        std::vector<TestSkillHandler*> found;
        for (TestSkillHandler* handler : engine.world().FindObjectsOfType<TestSkillHandler>()) {
            // Matches on the record the handler holds, not on its CurrentSkillID, so a handler
            // with no record yet is left out.
            if (handler->CurrentGameSkill && handler->CurrentGameSkill->SkillID == skillID) {
                found.push_back(handler);
            }
        }
        return found;
    }
    // The cast is valid because SetUp creates the audio system with CreateHeadless; it must not be
    // called before SetUp or after TearDown has reset audio.
    rs::HeadlessAudioBackend& heard() { return static_cast<rs::HeadlessAudioBackend&>(audio->backend()); }

    std::unique_ptr<rs::AudioSystem> audio;
    // Built on the engine of the base fixture, which as a base member outlives it.
    rs::PhysicsWorld physics{engine};
    rs::TweenSystem tweens;
    rs::InputSystem input;
    rs::ScriptedInput script;
    MyGameData* database = nullptr;
    std::vector<std::string> records;
    // Plain pointers without ownership: the objects belong to the world and go with DestroyAll in
    // TearDown.
    std::vector<rs::GameObject*> templates;
    InGameControler* run = nullptr;
    Corvex::UnitPlayer* tank = nullptr;
    SelectSkillControler* offer = nullptr;
    SkillManager* manager = nullptr;
    SkillCombineManager* combine = nullptr;
    std::vector<Corvex::UnitAI*> enemies;
    std::vector<float> lastHitPoints;
    std::vector<std::vector<Hit>> hits;

private:
    void BuildArena() {
        rs::Instantiate(rs::Assets::LoadTemplate("Scenes/MainGame"));
        std::vector<std::string> parts;
        for (const auto& entry :
             std::filesystem::directory_iterator(rs::Paths::dataDir() / "Scenes/MainGame")) {
            parts.push_back("Scenes/MainGame/" + entry.path().stem().string());
        }
        // A directory is listed in no guaranteed order. Sorting makes the parts appear in the same
        // sequence on every machine, which repeatable runs depend on.
        std::sort(parts.begin(), parts.end());
        for (const std::string& part : parts) {
            rs::Instantiate(rs::Assets::LoadTemplate(part));
        }
        rs::GameObject::Create("Sound")->AddComponent<Corvex::AudioManager>();
        rs::GameObject* director = rs::GameObject::Create("SpawnControler");
        auto* wave = director->AddComponent<SpawnControler>();
        // The director is put together in code and not from a template, so its three text fields
        // are given objects here.
        wave->EnemyCountTxt = rs::GameObject::Create("EnemyCount")->AddComponent<rs::Text>();
        wave->TextTimer = rs::GameObject::Create("TextTimer")->AddComponent<rs::Text>();
        wave->WaveTxt = rs::GameObject::Create("WaveTxt")->AddComponent<rs::Text>();
        // A new load of the arena leaves the old enemies behind, and RecordHits would otherwise
        // read through pointers to objects that no longer exist.
        enemies.clear();
        lastHitPoints.clear();
        hits.clear();
    }
    // Logs losses only, but moves the baseline either way. A fall from 1000000 to 999950 logs 50,
    // a rise to 999980 logs nothing, and a fall to 999960 then logs 20. Each enemy is read without
    // a check, so a placed enemy must not be destroyed while frames are still run.
    void RecordHits() {
        for (size_t i = 0; i < enemies.size(); ++i) {
            const float now = enemies[i]->hitPoint;
            if (now < lastHitPoints[i]) {
                hits[i].push_back({rs::Time::time(), lastHitPoints[i] - now});
            }
            lastHitPoints[i] = now;
        }
    }
};

}  // namespace skills_test
