#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "core/services/TaskItemData.h"
#include "menu/chapters/StartMenu.h"
#include "menu/shell/NavMenuControl.h"
#include "menu/topbar/MenuInfoManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/data/Analytics.h"
#include "platform/data/SaveStore.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "run/RunFixture.h"
#include "run/request/PlayModeControl.h"
#include "support/InterfaceSystems.h"

namespace menu_test {

// "Main Menu" as the game builds it from its templates, headless, with scripted keys and mouse,
// the interface facilities and the sound recorder. "Main Game" is a stand-in that records what
// the run request held when the run scene was asked for.
class MenuSceneTest : public rs_test::InterfaceTest<run_test::RunTest> {
protected:
    struct RunStart {
        MyPlayMode mode = MyPlayMode::NomalMode;
        int level = 0;
    };

    void SetUp() override {
        realMenu = rs::SceneManager::Registry().at("Main Menu");
        realRun = rs::SceneManager::Registry().at("Main Game");
        InterfaceTest::SetUp();
        rs::SceneManager::Register("Main Menu", realMenu);
        rs::SceneManager::Register("Main Game", [this] {
            const PlayModeControl* request = PlayModeControl::_instance.get();
            runStarts.push_back(request ? RunStart{request->_PlayMode, request->LevelSelect} : RunStart{});
        });
        rs::Screen::SetSize(1080, 1920);
    }
    void TearDown() override {
        rs::SceneManager::Register("Main Menu", realMenu);
        rs::SceneManager::Register("Main Game", realRun);
        InterfaceTest::TearDown();
    }

    // A profile past its first run (the story told), changed as the test needs.
    void ReturningProfile(const std::function<void(UserData&)>& change = {}) {
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = false;
        profile.CurrentStoryID = 2;
        if (welcomeGiftCollected) {
            // Otherwise the welcome gift's popup would cover the screen the test clicks on.
            profile.FirstGift = true;
            profile.IsNewTutFirstGift = true;
            rs::SaveStore::Default().SetBool(KeySave::FirstGift, true);
        }
        for (int kind = 0; kind < 20; ++kind) {
            ::TaskItemData task;
            task._taskType = static_cast<ETaskType>(kind);
            profile.TaskItemData.push_back(task);
        }
        if (change) {
            change(profile);
        }
        MyUserData::SaveUsetData(profile);
    }
    // The six starter items equipped, then free level-1 NOMAL copies of one catalogue entry.
    static std::vector<std::string> StarterAndCopies(int catalogueIndex, int copies) {
        std::vector<std::string> records;
        for (int index = 0; index < 6; ++index) {
            records.push_back(*GetItemValue::NewItemString(index, index, 1, 0, true, false));
        }
        for (int copy = 0; copy < copies; ++copy) {
            const int orderId = static_cast<int>(records.size());
            records.push_back(*GetItemValue::NewItemString(orderId, catalogueIndex, 1, 0, false, false));
        }
        return records;
    }
    // A returning profile owning those records, the stored copy written too.
    void ReturningProfileOwning(const std::vector<std::string>& records) {
        ReturningProfile([&records](UserData& profile) { profile.ListAllItem = records; });
        rs::SaveStore::Default().SetStringList(KeySave::KeyMyListItem, records);
    }
    // Builds the menu scene; with firstFrame its first frame runs too.
    void OpenMenu(bool firstFrame = true) {
        ASSERT_TRUE(engine.LoadSceneNow("Main Menu"));
        nav = rs::FindObjectOfType<NavMenuControl>();
        chapters = rs::FindObjectOfType<StartMenu>();
        topBar = MenuInfoManager::_instance.get();
        ASSERT_NE(nav, nullptr);
        ASSERT_NE(chapters, nullptr);
        ASSERT_NE(topBar, nullptr);
        if (firstFrame) {
            Frames(1);
        }
    }

    void Back() {
        script.TapKey(rs::KeyCode::Escape);
        Frames(1);
    }

    // The analytics lines with that event name, their values in order.
    static std::vector<std::string> AnalyticsValues(const std::string& name) {
        std::vector<std::string> values;
        std::ifstream in(rs::Analytics::LogPath());
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event["name"] == name) {
                values.push_back(event["value"]);
            }
        }
        return values;
    }
    static int TaskExp(ETaskType kind) {
        for (const ::TaskItemData& task : MyUserData::LoadUserData().TaskItemData) {
            if (task._taskType == kind) {
                return task.CurrentTaskExp;
            }
        }
        return -1;
    }

    rs::SceneManager::Builder realMenu;
    rs::SceneManager::Builder realRun;
    std::vector<RunStart> runStarts;
    bool welcomeGiftCollected = true;  // read by ReturningProfile
    NavMenuControl* nav = nullptr;
    StartMenu* chapters = nullptr;
    MenuInfoManager* topBar = nullptr;
};

}  // namespace menu_test
