/*
 * Gives skill-tree tests a profile, an open screen and a way to play a spin through. A test first
 * calls SeedProfile, then OpenScreen, then runs at least one frame before it reads the cells.
 * SpinToTheEnd drives the open screen, and StoredLevels and StoredTokens read the saved profile
 * back, so a test can compare what is shown with what was stored.
 */
#pragma once

#include <memory>
#include <numeric>
#include <vector>

#include "core/services/ESkillTree.h"
#include "core/services/MyUserData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/data/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "skills/SoundTweenRunTest.h"
#include "skills/tree/SkillTreeCheck.h"
#include "skills/tree/SkillTreeControler.h"

namespace skills_test {

inline constexpr float kFrame = 0.005f;

// The skill-tree screen from its shipped template on a test canvas, over a profile the test
// seeds, with the headless sound recorder and the tween system running.
class SkillTreeTest : public SoundTweenRunTest {
protected:
    static std::vector<int> AllAtMaximum() {
        std::vector<int> levels;
        for (int id = 0; id < kSkillTreeCount; ++id) {
            levels.push_back(CheckMaxLevelSkillTree(id));
        }
        return levels;
    }
    static int Sum(const std::vector<int>& levels) {
        return std::accumulate(levels.begin(), levels.end(), 0);
    }

    // Loads the saved profile before changing it, so fields other than the tokens and levels keep
    // their values.
    void SeedProfile(int tokens, std::vector<int> levels = std::vector<int>(kSkillTreeCount, 0)) {
        UserData profile = MyUserData::LoadUserData();
        profile.UpgradeSkillTreeNum = tokens;
        profile.ListLevelSkillTree = std::move(levels);
        MyUserData::SaveUsetData(profile);
    }
    // Overwrites canvas and screen, so a test that opens the screen twice destroys the first
    // canvas before calling again.
    SkillTreeControler* OpenScreen() {
        canvas = rs::GameObject::Create("TestCanvas");
        canvas->AddComponent<rs::Canvas>();
        const rs::GameObject* screenTemplate = rs::Assets::LoadTemplate(SkillTreeCheck::kScreen);
        EXPECT_NE(screenTemplate, nullptr);
        screen = rs::Instantiate(screenTemplate, canvas->transform())->GetComponent<SkillTreeControler>();
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    bool Spinning() const { return rs::SoundPlayer::Get().IsPlaying("MenuUi_Spin"); }

    // Taps the upgrade button and lets the roulette run to its end.
    void SpinToTheEnd() {
        screen->ButtonUpgrade->Press();
        // The cap of 4000 frames at 0.01 s gives a spin 40 s of game time. A spin that never ends
        // then fails the assertion below instead of hanging the test.
        for (int frame = 0; frame < 4000 && screen->spinning(); ++frame) {
            Frames(1, 0.01f);
        }
        ASSERT_FALSE(screen->spinning());
    }
    static std::vector<int> StoredLevels() { return MyUserData::LoadUserData().ListLevelSkillTree; }
    static int StoredTokens() { return MyUserData::LoadUserData().UpgradeSkillTreeNum; }

    rs::GameObject* canvas = nullptr;
    SkillTreeControler* screen = nullptr;
};

}  // namespace skills_test
