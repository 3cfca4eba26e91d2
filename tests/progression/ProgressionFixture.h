#pragma once

#include <string>
#include <vector>

#include "core/framework/hooks/PlayerPerk.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "progression/PlayerProgression.h"
#include "run/ControllerFixture.h"

namespace progression_test {

// Records the free perks a level-up buys, in order.
class RecordingPerk : public rs::Component, public Corvex::PlayerPerk {
    RS_COMPONENT(RecordingPerk, rs::Component)
public:
    std::vector<int> bought;
    std::string PurchasePerk(int perkID, bool useCurrency) override {
        bought.push_back(useCurrency ? -perkID : perkID);
        return perkID == 99 ? "PerkID doesnt correspond to any perk in the list" : "";
    }
};

// The run controller's scene with a tank that carries a progression (and, on request, a perk
// store), and keys, mouse, fingers and pad scripted through the input system.
class ProgressionTest : public run_test::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        input.AddSource(&script);
        engine.AddSystem(&input);
    }
    void TearDown() override {
        ControllerTest::TearDown();
        engine.RemoveSystem(&input);
        input.RemoveSource(&script);
    }

    // Starts the run; the tank's progression and perks are on it before it wakes.
    Corvex_Progression::PlayerProgression* StartLevelledRun(bool withPerk = false) {
        battle = rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        tankObject->SetActive(false);
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        tank->enableAllWeapons = false;
        tank->hitPointFull = 100;
        tank->hitPoint = 100;
        tank->moveSpeed = 10;
        tank->immunityCounter = -1;
        progression = tankObject->AddComponent<Corvex_Progression::PlayerProgression>();
        if (withPerk) {
            perk = tankObject->AddComponent<RecordingPerk>();
        }
        shield = rs::GameObject::Create("ImotalShield", tankObject->transform());
        shield->SetActive(false);
        tank->ImotalShield = shield;
        tankObject->SetActive(true);
        rs::GameObject* runObject = rs::GameObject::Create("InGameControler");
        runObject->SetActive(false);
        run = runObject->AddComponent<InGameControler>();
        run->MainCharacter = tank;
        if (configure) {
            configure(*run);
        }
        runObject->SetActive(true);
        return progression;
    }

    rs::InputSystem input;
    rs::ScriptedInput script;
    Corvex_Progression::PlayerProgression* progression = nullptr;
    RecordingPerk* perk = nullptr;
};

}  // namespace progression_test
