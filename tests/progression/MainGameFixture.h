#pragma once

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyUserData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "progression/PlayerProgression.h"
#include "progression/ui/UIPauseMenu.h"
#include "run/RunFixture.h"
#include "run/request/InGameControler.h"
#include "support/InterfaceSystems.h"

namespace progression_test {

// "Main Game" as the game builds it, headless, with scripted keys and the interface facilities.
class MainGameRunTest : public rs_test::InterfaceTest<run_test::RunTest> {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        rs::Screen::SetSize(1280, 720);
    }
    // A profile past its first play, so the run starts with its first fight rather than the story.
    void EnterMainGame() {
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = false;
        profile.CurrentStoryID = 2;
        MyUserData::SaveUsetData(profile);
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        Frames(3);
        run = InGameControler::Instance.get();
        ASSERT_NE(run, nullptr);
        tank = Corvex::GameControl::GetPlayer();
        ASSERT_NE(tank, nullptr);
        progression = dynamic_cast<Corvex_Progression::PlayerProgression*>(tank->GetPlayerProgression());
        ASSERT_NE(progression, nullptr) << "the run's tank carries its progression";
    }
    bool PauseShown() const {
        return Corvex_UI::UIPauseMenu::instance &&
               Corvex_UI::UIPauseMenu::instance->gameObject()->activeSelf();
    }

    InGameControler* run = nullptr;
    Corvex::UnitPlayer* tank = nullptr;
    Corvex_Progression::PlayerProgression* progression = nullptr;
};

}  // namespace progression_test
