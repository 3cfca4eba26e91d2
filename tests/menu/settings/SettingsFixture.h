#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menu/MenuSceneFixture.h"
#include "menu/settings/SettingControl.h"
#include "platform/data/Localization.h"

namespace menu_test {

// The menu scene with its settings panel, the localisation service started afresh on the test's
// save directory and the machine's culture set by the test.
class SettingsTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(variable);
            savedCulture_.emplace_back(variable, value ? std::optional<std::string>(value) : std::nullopt);
        }
        SetCulture("en_US.UTF-8");
        rs::Localization::Reload();
        // A player past the menu tutorial and the rescue introduction: neither covers the menu at a start.
        rs::SaveStore::Default().SetBool(KeySave::TutUi, true);
        rs::SaveStore::Default().SetBool(KeySave::IsQueenShow, true);
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        for (const auto& [variable, value] : savedCulture_) {
            if (value) {
                setenv(variable.c_str(), value->c_str(), 1);
            } else {
                unsetenv(variable.c_str());
            }
        }
        rs::Localization::Reload();
    }

    static void SetCulture(const std::string& locale) {
        setenv("LC_ALL", locale.c_str(), 1);
        unsetenv("LC_MESSAGES");
        unsetenv("LANG");
    }

    // Builds the menu and runs its first frame; the settings controller of the scene.
    void OpenMenuWithSettings() {
        OpenMenu();
        settings = rs::FindObjectOfType<SettingControl>();
        ASSERT_NE(settings, nullptr);
    }
    // Leaves the scene and starts the menu again, as a new launch does.
    void RestartMenu() { OpenMenuWithSettings(); }
    // Presses the menu's settings button.
    void OpenPanel() {
        ClickOn(*settings->SettingBtn);
        ASSERT_TRUE(settings->SettingObjectPanel->activeInHierarchy());
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60) + 2); }

    SettingControl* settings = nullptr;

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> savedCulture_;
};

}  // namespace menu_test
