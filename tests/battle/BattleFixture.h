#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include "core/framework/Arx.h"
#include "core/framework/DamageTable.h"
#include "core/framework/GameControl.h"
#include "core/framework/TextOverlay.h"
#include "core/framework/Unit.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/UnitTracker.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/framework/hooks/ExpOrbSpawnerHook.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/RunControllerHook.h"
#include "core/framework/hooks/RunRequestHook.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace battle_test {

using Corvex::Unit;
using Corvex::UnitPlayer;

// The run controller as a test sets it up: every protection, buff and tally in plain fields.
class StandInRunController : public Corvex::RunControllerHook {
public:
    bool imotalHoisinh = false;
    bool imotalStatus = false;
    float nefDmg = 0;
    bool isLastHp = false;
    // Stays true after an offer, so further offers also succeed and are counted until the test
    // clears it.
    bool reviveAvailable = false;
    int revivesOffered = 0;
    int critTime = 0;
    float heal100Kill = 0;
    int TotalKillNum = 0;
    int CountTo100 = 0;
    int CountTo200 = 0;
    int Kill100Time = 0;
    int Kill200Time = 0;
    int hudRefreshes = 0;
    float explosionChance = 0;
    rs::GameObject* explosionPrefab = nullptr;

    bool ImotalHoisinh() const override { return imotalHoisinh; }
    bool ImotalStatus() const override { return imotalStatus; }
    float Skill_Buff_NefDmg() const override { return nefDmg; }
    bool IsLastHp() const override { return isLastHp; }
    void SetIsLastHp(bool value) override { isLastHp = value; }
    // A refused offer leaves the count alone: revivesOffered tells how many revives were granted,
    // not how often the battle asked.
    bool OfferRevive() override {
        if (reviveAvailable) {
            ++revivesOffered;
        }
        return reviveAvailable;
    }
    void AddCritTime() override { ++critTime; }
    float Item_EXPLOTIONDEAD() const override { return explosionChance; }
    rs::GameObject* ExplosionDeadPrefab() const override { return explosionPrefab; }
    // The five counters are all ints, so swapping two of them here would still compile and would
    // tally kills in the wrong field.
    std::optional<Corvex::KillTallyRefs> KillTally() override {
        return Corvex::KillTallyRefs{TotalKillNum, CountTo100, CountTo200, Kill100Time, Kill200Time};
    }
    float Item_HEAL100KIll10() const override { return heal100Kill; }
    void InitGameHUD() override { ++hudRefreshes; }
};

class StandInRunRequest : public Corvex::RunRequestHook {
public:
    int mode = 0;
    bool Exists() const override { return true; }
    int PlayMode() const override { return mode; }
};

// Counts drops and ignores template and position: a test can tell how many orbs were asked for,
// not where.
class StandInOrbSpawner : public Corvex::ExpOrbSpawnerHook {
public:
    int drops = 0;
    bool Exists() const override { return true; }
    void AddExp(rs::GameObject* /*orbTemplate*/, const glm::vec3& /*position*/) override { ++drops; }
};

// A tank whose score multiplier a test chooses.
class ScoredTank : public UnitPlayer {
    RS_COMPONENT(ScoredTank, UnitPlayer)
public:
    // A field and not a constructor argument, because AddComponent builds the tank; a test sets it
    // after MakeTank<ScoredTank>().
    float multiplier = 1;
    RS_FIELDS(RS_F(multiplier))
    float GetScoreMultiplier() const override { return multiplier; }
};

// A fresh engine, a seeded random source, empty registries and listeners that record what the
// battle reports: floating texts, player damage, kills and results.
class BattleTest : public ::testing::Test {
protected:
    void SetUp() override {
        rs::Random::Install(&random);
        // Seeding in SetUp gives each test the same sequence of rolls, whichever tests ran before
        // it.
        random.Seed(20261230);
        Corvex::UnitTracker::Clear();
        Corvex::DamageTable::SetTable({}, {});
        // The recorders are registered under this, the key by which TearDown removes them. One
        // left behind would write into a destroyed fixture.
        Corvex::TextOverlay::onTextOverlayE.Add(
            this, [this](const Corvex::TextOverlay& text) { texts.push_back(text); });
        Corvex::Arx::onPlayerDamagedE.Add(this, [this](float damage) { playerDamage.push_back(damage); });
        Corvex::Arx::onNewUnitE.Add(this, [this](Unit* unit) { newUnits.push_back(unit); });
        MyEventManager::EnemyKillEvt.Add(this, [this](Unit* unit) { kills.push_back(unit); });
        MyEventManager::EvtWinLose.Add(this, [this](bool won) { results.push_back(won); });
        // The sink holds a reference to the fixture's log stream and the logger keeps its own
        // share of the sink, so TearDown must erase it there before the stream goes away.
        logSink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log);
        rs::DevLog().sinks().push_back(logSink);
    }

    void TearDown() override {
        auto& sinks = rs::DevLog().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), logSink), sinks.end());
        Corvex::TextOverlay::onTextOverlayE.Remove(this);
        Corvex::Arx::onPlayerDamagedE.Remove(this);
        Corvex::Arx::onNewUnitE.Remove(this);
        MyEventManager::EnemyKillEvt.Remove(this);
        MyEventManager::EvtWinLose.Remove(this);
        // These run whether or not the test installed anything, so a test need not undo its Use
        // calls.
        Corvex::HookSlot<Corvex::RunControllerHook>::Uninstall(&run);
        Corvex::HookSlot<Corvex::RunRequestHook>::Uninstall(&request);
        Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Uninstall(&orbs);
        Corvex::DamageTable::SetTable({}, {});
        // The installed source is a member of this fixture, so the global pointer must not outlast
        // it.
        rs::Random::Install(nullptr);
    }

    // A tick is 1/60 s by default, so Frames(6) advances 0.1 s. Seconds rounds to whole 0.05 s
    // frames: Seconds(1) makes 20 ticks, Seconds(0.12f) makes 2.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(dt);
        }
    }
    // Advances game time by about the given seconds in 0.05 s frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.05f + 0.5f), 0.05f); }

    void UseRunController() { Corvex::HookSlot<Corvex::RunControllerHook>::Install(&run); }
    void UseRunRequest(int mode) {
        request.mode = mode;
        Corvex::HookSlot<Corvex::RunRequestHook>::Install(&request);
    }
    void UseOrbSpawner() { Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Install(&orbs); }

    Corvex::GameControl* MakeBattleState() {
        return rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
    }
    GameAdsComtrol* MakeAdOffers() {
        return rs::GameObject::Create("GameAdsComtrol")->AddComponent<GameAdsComtrol>();
    }

    template <class T = Unit>
    T* MakeUnit(int layer, float hitPoints = 100, const glm::vec3& position = glm::vec3(0.0f)) {
        rs::GameObject* object =
            rs::GameObject::Create(layer == Corvex::Arx::GetLayerPlayer() ? "Tank" : "Enemy");
        // Layer and position are set before the component is added, so code that runs while it is
        // being added already sees both.
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        T* unit = object->AddComponent<T>();
        // Written after AddComponent, so these values win over anything the component set for
        // itself while being added.
        unit->hitPointFull = hitPoints;
        unit->hitPoint = hitPoints;
        unit->hostileUnit = layer == Corvex::Arx::GetLayerAIUnit();
        unit->useDropManager = false;
        return unit;
    }
    Unit* MakeEnemy(float hitPoints = 100, const glm::vec3& position = glm::vec3(0.0f)) {
        return MakeUnit(Corvex::Arx::GetLayerAIUnit(), hitPoints, position);
    }
    template <class T = UnitPlayer>
    T* MakeTank(float hitPoints = 100) {
        T* tank = MakeUnit<T>(Corvex::Arx::GetLayerPlayer(), hitPoints);
        tank->hitPointBase = hitPoints;  // its full hit points are counted from the base
        tank->immunityCounter = -1;  // no spawn immunity unless a test wants it
        return tank;
    }

    // Minimum and maximum are equal, which leaves no spread to roll: Attack(10) starts from
    // exactly 10. Without a source the attack names no attacker.
    static Corvex::AttackInstance Attack(float damage, Unit* source = nullptr) {
        Corvex::AttackStats stats;
        stats.damageMin = damage;
        stats.damageMax = damage;
        return Corvex::AttackInstance(source, stats);
    }

    // Counts matches that don't overlap, anywhere in the text logged since SetUp. The searched
    // text needs at least one character, since the search moves on by its length.
    int LogCount(const std::string& line) const {
        const std::string text = log.str();
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) {
            ++count;
        }
        return count;
    }

    rs::Engine engine;
    rs::MersenneSource random;
    StandInRunController run;
    StandInRunRequest request;
    StandInOrbSpawner orbs;
    std::vector<Corvex::TextOverlay> texts;
    std::vector<float> playerDamage;
    std::vector<Unit*> newUnits;
    // Plain pointers that keep no unit alive: once a unit is destroyed, count or compare them but
    // don't follow them.
    std::vector<Unit*> kills;
    std::vector<bool> results;
    std::ostringstream log;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> logSink;
};

}  // namespace battle_test
