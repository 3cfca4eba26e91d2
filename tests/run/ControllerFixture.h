/*
 * Sets up a run scene in which a test controls the surroundings: the item catalogue, the saved
 * items, the random draws, the stick and the log. A test first fills the catalogue and the save,
 * may set configure, and then calls StartRun, which builds the battle state, the tank and the
 * controller and activates them in that order. Afterwards it drives the scene through the kept
 * pointers and counts log lines.
 */
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <spdlog/sinks/ostream_sink.h>

#include "RunFixture.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "run/request/InGameControler.h"
#include "run/request/TouchInput.h"

namespace run_test {

// A move stick a test pushes by hand.
class TestStick : public rs::Component, public TouchInput {
    RS_COMPONENT(TestStick, rs::Component)
public:
    float magnitude = 0;
    float GetMagnitude() const override { return magnitude; }
};

// Answers the draws a test lines up, then the seeded source's.
class ScriptedDraws : public rs::RandomSource {
public:
    std::vector<uint32_t> queued;
    rs::MersenneSource rest{5};
    // Queued values come out in the order they were added. Once they run out, the source with the
    // fixed seed takes over, so runs stay repeatable.
    uint32_t NextU32() override {
        if (queued.empty()) {
            return rest.NextU32();
        }
        const uint32_t next = queued.front();
        queued.erase(queued.begin());
        return next;
    }
    // Reseeds the fallback only; values already queued stay and still come first.
    void Seed(uint64_t seed) override { rest.Seed(seed); }
    // Makes the next whole-number draw in 0..span-1 yield value.
    void QueueWholeDraw(int value, int span) {
        // Rounds value * 2^32 / span up, giving the smallest draw for which (draw * span) >> 32 is
        // value. For value 2 and span 5 that is 1717986919, and one less would give 1. A value
        // equal to span would no longer fit in 32 bits.
        queued.push_back(static_cast<uint32_t>(((static_cast<uint64_t>(value) << 32) + span - 1) / span));
    }
};

// The run scene's controller over a game database the test authors: a battle state, a tank that
// carries no weapon of its own, an engine sound system, and equipped items written into the save.
class ControllerTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        audio = rs::AudioSystem::CreateHeadless();
        // The engine gets a bare pointer while the fixture owns the system, so TearDown has to
        // remove it before audio.reset().
        engine.AddSystem(audio.get());
        database = MyGameData::Load();
        ASSERT_NE(database, nullptr);
        // Starting empty makes the first AddCatalogueItem return index 0.
        database->AllItemData.clear();
        logSink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logText);
        // Writes the bare message without time or level, so LogCount can search for exact text.
        logSink->set_pattern("%v");
        rs::DevLog().sinks().push_back(logSink);
    }
    void TearDown() override {
        auto& sinks = rs::DevLog().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), logSink), sinks.end());
        // The scene's objects go while the audio system is still registered, in case they use it
        // on the way out.
        engine.world().DestroyAll();
        engine.RemoveSystem(audio.get());
        audio.reset();
        rs::Assets::UnloadAll();  // the database was changed in place
        RunTest::TearDown();
    }

    // A catalogue entry raising one stat, with abilities of the given kinds worth the given values.
    int AddCatalogueItem(EItemType type, EAttibute effect, float value,
                         std::vector<std::pair<EItemSkill, float>> abilities = {},
                         EWeaponType weapon = EWeaponType::None) {
        MyIten item;
        item.Name = "item" + std::to_string(database->AllItemData.size());
        item.ItemType = type;
        item.ItemEffect = effect;
        item.EffectValue = value;
        item.TypeWeapon = weapon;
        for (const auto& [kind, amount] : abilities) {
            ItemSkill ability;
            ability.SkillType = kind;
            ability.SkillEffect = amount;
            item.AbilitySlot.push_back(ability);
        }
        database->AllItemData.push_back(item);
        return static_cast<int>(database->AllItemData.size()) - 1;
    }
    // The record's first number is its position in records, so each item gets the next one from 0.
    // Every call saves the full list again, so it has to come before the code that reads the save.
    void Equip(int catalogueIndex, int rarity = 0, int level = 1, bool equipped = true) {
        records.push_back(*GetItemValue::NewItemString(static_cast<int>(records.size()), catalogueIndex,
                                                       level, rarity, equipped, false));
        SaveItems();
    }
    void SaveItems() {
        // Loads the profile first so its other fields survive. The records are written to two
        // places, the profile and the separate item list, which have to agree.
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = records;
        MyUserData::SaveUsetData(profile);
        GetItemValue::SaveListItemString(records);
    }
    void SetSkillTree(std::vector<int> levels) {
        UserData profile = MyUserData::LoadUserData();
        profile.ListLevelSkillTree = std::move(levels);
        MyUserData::SaveUsetData(profile);
    }

    // Builds the scene; the controller's creation step runs with its references in place.
    InGameControler* StartRun(float tankHitPoints = 100) {
        battle = rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        // Kept inactive while the fields are filled, so the components start with their settings
        // and shield in place. The controller's object below is handled the same way.
        tankObject->SetActive(false);
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        tank->enableAllWeapons = false;
        tank->hitPointFull = tankHitPoints;
        tank->hitPoint = tankHitPoints;
        tank->moveSpeed = 10;
        shield = rs::GameObject::Create("ImotalShield", tankObject->transform());
        shield->SetActive(false);
        tank->ImotalShield = shield;
        tankObject->SetActive(true);
        tank->immunityCounter = -1;

        rs::GameObject* runObject = rs::GameObject::Create("InGameControler");
        runObject->SetActive(false);
        stick = runObject->AddComponent<TestStick>();
        run = runObject->AddComponent<InGameControler>();
        run->MainCharacter = tank;
        run->TouchInput = stick;
        // The last chance for a test to change the controller before activation; an unset function
        // is skipped.
        if (configure) {
            configure(*run);
        }
        runObject->SetActive(true);
        return run;
    }

    // Counts matches anywhere in the captured text, without overlap: "aa" is found twice in
    // "aaaa".
    int LogCount(const std::string& line) const {
        const std::string text = logText.str();
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) {
            ++count;
        }
        return count;
    }

    std::unique_ptr<rs::AudioSystem> audio;
    MyGameData* database = nullptr;
    std::vector<std::string> records;
    std::function<void(InGameControler&)> configure;
    Corvex::GameControl* battle = nullptr;
    Corvex::UnitPlayer* tank = nullptr;
    rs::GameObject* shield = nullptr;
    TestStick* stick = nullptr;
    InGameControler* run = nullptr;
    // Declared before logSink, so it is destroyed after it; the sink keeps a reference to this
    // stream.
    std::ostringstream logText;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> logSink;
};

}  // namespace run_test
