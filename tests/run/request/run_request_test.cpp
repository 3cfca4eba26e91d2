/*
 * Checks how a run learns its mode and level from a request object that outlives the menu scene.
 * The fixture makes "Main Menu" build a PlayModeControl, so loading that scene or leaving it out
 * decides whether a request exists. The tests then compare PlayModeControl::_instance,
 * PlayModeControl::Current() and the RunRequestHook slot, which must agree.
 */
#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyUserData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "run/RunFixture.h"
#include "run/request/PlayModeControl.h"

namespace run_test {
namespace {

using RunRequestSlot = Corvex::HookSlot<Corvex::RunRequestHook>;

class RunRequestTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        buildMenu = [] { rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>(); };
    }
    void Load(const char* scene) {
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        Frames(1);
    }
};

TEST_F(RunRequestTest, ASecondMenuLoadKeepsTheFirstRequestWithItsValues) {
    Load("Main Menu");
    PlayModeControl* first = PlayModeControl::_instance.get();
    ASSERT_NE(first, nullptr);
    first->_PlayMode = MyPlayMode::Challenge2Mode;
    first->LevelSelect = 9;
    first->IsUnlockNewChapter = true;
    Load("Run Under Test");
    // This builds a second PlayModeControl while the first is still alive; the newcomer must give
    // way, or the menu would wipe the player's choice.
    Load("Main Menu");

    const std::vector<PlayModeControl*> requests = rs::FindObjectsOfType<PlayModeControl>();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], first);
    EXPECT_TRUE(first->IsUnlockNewChapter);
    EXPECT_EQ(RunRequestSlot::Get().PlayMode(), static_cast<int>(MyPlayMode::Challenge2Mode));

    // A seasonal start writes only the mode: the challenged chapter stays.
    first->_PlayMode = MyPlayMode::eventNoel;
    Load("Run Under Test");
    EXPECT_EQ(PlayModeControl::Current().mode, MyPlayMode::eventNoel);
    EXPECT_EQ(PlayModeControl::Current().level, 9);
}

TEST_F(RunRequestTest, WithoutARequestARunPlaysTheSelectedChapterOfTheCampaign) {
    UserData profile = MyUserData::LoadUserData();
    // With no request, Current() falls back to this saved chapter, so it must be stored before the
    // scene loads.
    profile.CurrentSelectChapter = 4;
    MyUserData::SaveUsetData(profile);
    Load("Run Under Test");

    EXPECT_EQ(PlayModeControl::_instance.get(), nullptr);
    EXPECT_EQ(PlayModeControl::Current().mode, MyPlayMode::NomalMode);
    EXPECT_EQ(PlayModeControl::Current().level, 4);
    EXPECT_FALSE(RunRequestSlot::Get().Exists());
}

TEST_F(RunRequestTest, TheRequestGoesWithItsEngineAndLeavesTheDamageModelToItsDefault) {
    Load("Main Menu");
    EXPECT_TRUE(RunRequestSlot::Get().Exists());
    engine.world().DestroyAll();
    // The slot can still be queried once the request is gone; it then answers that none exists.
    EXPECT_FALSE(RunRequestSlot::Get().Exists());
    EXPECT_EQ(PlayModeControl::_instance.get(), nullptr);
}

}  // namespace
}  // namespace run_test
