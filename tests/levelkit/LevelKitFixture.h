#pragma once

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "core/framework/UnitAI.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/World.h"
#include "progression/UnitSpawner.h"
#include "progression/UnitSpawnerTracker.h"

namespace levelkit_test {

// The battle fixture with a battle state, a player tank, enemy templates kept out of the scene and
// spawners placed as a scene author would.
class LevelKitTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Corvex::UnitSpawnerTracker::Clear();
        battle = MakeBattleState();
        tank = MakeTank();
        Corvex::GameControl::SetPlayer(tank);
    }
    void TearDown() override {
        engine.world().DestroyAll();
        Corvex::UnitSpawnerTracker::Clear();
        BattleTest::TearDown();
    }

    // An inactive enemy template with the given hit points.
    Corvex::UnitAI* EnemyTemplate(const std::string& name, float hitPoints = 10) {
        rs::GameObject* object = rs::GameObject::Create(name);
        object->SetActive(false);
        auto* unit = object->AddComponent<Corvex::UnitAI>();
        unit->hitPointFull = hitPoints;
        unit->hitPoint = hitPoints;
        unit->hostileUnit = true;
        unit->useDropManager = false;
        return unit;
    }

    // A spawner authored before its creation step runs.
    Corvex::UnitSpawner* PlaceSpawner(const std::function<void(Corvex::UnitSpawner&)>& author) {
        rs::GameObject* object = rs::GameObject::Create("Spawner");
        object->SetActive(false);
        auto* spawner = object->AddComponent<Corvex::UnitSpawner>();
        author(*spawner);
        object->SetActive(true);
        return spawner;
    }

    // The spawned enemies standing now (templates are kept inactive).
    std::vector<Corvex::UnitAI*> Standing() const {
        std::vector<Corvex::UnitAI*> out;
        for (Corvex::UnitAI* unit : rs::FindObjectsOfType<Corvex::UnitAI>()) {
            if (!unit->IsDestroyed()) {
                out.push_back(unit);
            }
        }
        return out;
    }

    static void Kill(Corvex::Unit* unit) { unit->ClearUnit(false, 0); }

    Corvex::GameControl* battle = nullptr;
    Corvex::UnitPlayer* tank = nullptr;
};

}  // namespace levelkit_test
