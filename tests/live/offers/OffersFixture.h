/*
 * Supplies the offer tests with a running game scene, pointers to its offer components and ways to
 * start fights and probe damage. A test calls EnterRun first, which fills the pointers that the
 * other helpers rely on, and then NextFight for each further fight. The tank's hit points are
 * raised again around each fight, so a test can go through many of them without the run ending.
 */
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "core/framework/Arx.h"
#include "core/framework/AttackInstance.h"
#include "core/framework/AttackStats.h"
#include "core/framework/Unit.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "live/offers/GameAdsOffers.h"
#include "live/offers/GemBonusOffer.h"
#include "live/offers/ItemRollOffer.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "progression/MainGameFixture.h"
#include "run/waves/SpawnControler.h"

namespace live_test {

// "Main Game" with its bonus offers, fights started through the gates as a player enters them.
class OffersTest : public progression_test::MainGameRunTest {
protected:
    // The game's own menu scene is put back afterwards, for the menu's fixtures in this binary.
    void SetUp() override {
        // Read before the base SetUp and registered again after the base TearDown, so it replaces
        // whatever the base leaves under that name.
        realMenu = rs::SceneManager::Registry().at("Main Menu");
        MainGameRunTest::SetUp();
    }
    void TearDown() override {
        MainGameRunTest::TearDown();
        rs::SceneManager::Register("Main Menu", realMenu);
    }
    void EnterRun() {
        // Each call enters the scene again and fetches the pointers anew, so a test can play
        // several runs; pointers kept from an earlier run must not be used.
        EnterMainGame();
        director = SpawnControler::_instance.get();
        ads = GameAdsComtrol::Instance.get();
        offers = rs::FindObjectOfType<GameAdsOffers>();
        gem = rs::FindObjectOfType<GemBonusOffer>();
        roll = rs::FindObjectOfType<ItemRollOffer>();
        ASSERT_NE(director, nullptr);
        ASSERT_NE(ads, nullptr);
        ASSERT_NE(offers, nullptr) << "the run scene carries its bonus offers";
        ASSERT_NE(gem, nullptr);
        ASSERT_NE(roll, nullptr);
        KeepTankAlive();
    }
    void KeepTankAlive() const {
        tank->hitPointFull = 1e9f;
        tank->hitPoint = 1e9f;
    }
    // The next fight: a gate entered, then the 2 s until it starts.
    void NextFight() {
        KeepTankAlive();
        director->EnterGateWave(ENextWaveType::Gold, nullptr);
        // Slightly longer than the start delay, so the new fight has begun and the buff counters
        // have moved on before a test looks at them.
        Seconds(2.1f);
        KeepTankAlive();
    }
    // What a hit of 10 takes off a fresh enemy, or the tank.
    float EnemyLoss() {
        // A new target for each probe, so earlier hits cannot affect the result. It has its own
        // 1000 hit points and no drops, and is destroyed once the loss is read: if 980 remain, the
        // result is 20.
        rs::GameObject* object = rs::GameObject::Create("Target");
        object->SetLayer(Corvex::Arx::GetLayerAIUnit());
        object->transform()->SetPosition(glm::vec3(0, 0, -500));
        Corvex::Unit* enemy = object->AddComponent<Corvex::Unit>();
        enemy->hostileUnit = true;
        enemy->useDropManager = false;
        enemy->hitPointFull = 1000;
        enemy->hitPoint = 1000;
        enemy->ApplyAttack(Hit(10));
        const float loss = 1000 - enemy->hitPoint;
        rs::Destroy(object);
        return loss;
    }
    float TankLoss() {
        KeepTankAlive();
        const float before = tank->hitPoint;
        tank->ApplyAttack(Hit(10));
        const float loss = before - tank->hitPoint;
        KeepTankAlive();
        return loss;
    }
    static Corvex::AttackInstance Hit(float damage) {
        Corvex::AttackStats stats;
        // Equal minimum and maximum leave no spread, so two probes can be compared exactly.
        stats.damageMin = damage;
        stats.damageMax = damage;
        return Corvex::AttackInstance(nullptr, stats);
    }
    // Paused and Running each need the time scale and PauseReady to agree. If the two disagree,
    // both return false, so neither is simply the opposite of the other.
    bool Paused() const { return rs::Time::timeScale() == 0 && !run->PauseReady; }
    bool Running() const { return rs::Time::timeScale() == 1 && run->PauseReady; }

    std::function<void()> realMenu;
    SpawnControler* director = nullptr;
    GameAdsComtrol* ads = nullptr;
    GameAdsOffers* offers = nullptr;
    GemBonusOffer* gem = nullptr;
    ItemRollOffer* roll = nullptr;
};

}  // namespace live_test
