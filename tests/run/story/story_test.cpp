/*
 * Drives the story dialogue and the ice scene that opens a first play, with a hook that records
 * the avatar's bubble calls. StartStoryRun saves a profile, starts a run and builds a story object
 * from plain parts, after which the tests press its buttons and let frames pass. They follow the
 * dialogue from typing to closing and check what it leaves in the wave director, in the run's
 * readiness flags and in the saved profile.
 */
#include "core/framework/hooks/HookSlot.h"
#include "platform/data/Localization.h"
#include "platform/ui/UiImage.h"
#include "run/EmojiBubble.h"
#include "run/EndingsFixture.h"
#include "run/story/StoryControl.h"

namespace run_test {
namespace {

// The avatar's bubble, recording what it was asked to show.
class RecordingBubble : public EmojiBubble {
public:
    void ShowEmojiString(EtagEmoji face, const std::string& text) override {
        faces.push_back(face);
        texts.push_back(text);
    }
    std::vector<EtagEmoji> faces;
    std::vector<std::string> texts;
};

class StoryTest : public EndingsTest {
protected:
    void SetUp() override {
        EndingsTest::SetUp();
        // The hook keeps a pointer to this fixture's member, so TearDown takes it out again before
        // the fixture is gone.
        Corvex::HookSlot<EmojiBubble>::Install(&bubble);
    }
    void TearDown() override {
        Corvex::HookSlot<EmojiBubble>::Uninstall(&bubble);
        EndingsTest::TearDown();
    }
    rs::GameObject* Part(const std::string& name, bool button = false) {
        rs::GameObject* object = rs::GameObject::Create(name, storyObject->transform());
        if (button) {
            object->AddComponent<rs::Button>();
        }
        return object;
    }
    // Order matters here: the profile is saved before the run starts, and the story object stays
    // inactive until its references are set, so the component is activated with its buttons and
    // texts in place. The arguments choose the saved first-play flag and story counter that the
    // run begins with.
    void StartStoryRun(bool firstPlay, int storyID = 0) {
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = firstPlay;
        profile.CurrentStoryID = storyID;
        MyUserData::SaveUsetData(profile);
        Request(MyPlayMode::NomalMode, 1);
        StartRun();
        Director();
        storyObject = rs::GameObject::Create("Story");
        storyObject->SetActive(false);
        story = storyObject->AddComponent<StoryControl>();
        story->IceObject = Part("Ice");
        story->IceHitFx = Part("IceHit");
        story->HelpPanelBtn = Part("HelpPanelBtn", true);
        story->HelpPanelBtn->SetActive(false);
        story->hitguideObj = Part("HitGuide");
        story->hitguideObj->SetActive(false);
        story->BubbleCHat = Part("Bubble");
        story->PanelTab = Part("PanelTab", true);
        story->BtnSkip = Part("BtnSkip", true);
        story->avataCharR = Part("Avatar")->AddComponent<rs::UiImage>();
        for (rs::GameObject* hidden : {story->BubbleCHat.get(), story->PanelTab.get(), story->BtnSkip.get(),
                                       story->avataCharR->gameObject()}) {
            hidden->SetActive(false);
        }
        story->CharName = TextUnder(storyObject, "CharName");
        story->CharTxt = TextUnder(storyObject, "CharTxt");
        story->FogFxNextScene = Part("Fog");
        story->firstStoryObj = Part("FirstStory");
        StoryObject first;
        first.CharName = "Pilot";
        // The number of entries sets the number of lines, three here and two in the second story,
        // as in the shipped terms; the text shown is looked up by the key from LineKey.
        first.ListCharTxt = {"", "", ""};
        StoryObject second;
        second.CharName = "Pilot";
        second.ListCharTxt = {"", ""};
        story->CharStory = {first, second};
        storyObject->SetActive(true);
        Frames(1);
    }
    void Tap() { story->PanelTab->GetComponent<rs::Button>()->Press(); }
    void TapIce() { story->HelpPanelBtn->GetComponent<rs::Button>()->Press(); }
    std::string Line(int storyID, int line) const {
        return rs::Localization::Get(StoryControl::LineKey("StoryTxt_", storyID, line));
    }
    // Real time passes while the game stands still.
    void TypeOut() { Frames(400, 0.05f); }

    RecordingBubble bubble;
    rs::GameObject* storyObject = nullptr;
    StoryControl* story = nullptr;
};

TEST(StoryLineKeyTest, StoryAndLineNumbersAreWrittenWithTwoDigitsAtLeast) {
    EXPECT_EQ(StoryControl::LineKey("StoryTxt_", 0, 2), "StoryTxt_0002");
    EXPECT_EQ(StoryControl::LineKey("StoryTxt_", 0, 12), "StoryTxt_0012");
    EXPECT_EQ(StoryControl::LineKey("StoryTxt_", 1, 0), "StoryTxt_0100");
    EXPECT_EQ(StoryControl::LineKey("StoryTxt_", 10, 3), "StoryTxt_1003");
}

TEST_F(StoryTest, TheDialogueLinesAreShippedTerms) {
    for (const auto& [storyID, lines] : {std::pair{0, 3}, std::pair{1, 2}}) {
        for (int line = 0; line < lines; ++line) {
            EXPECT_TRUE(rs::Localization::HasTerm(StoryControl::LineKey("StoryTxt_", storyID, line)));
        }
    }
    EXPECT_TRUE(rs::Localization::HasTerm("Emoji_Help"));
}

TEST_F(StoryTest, TheTankWaitsInTheIceAndItsTapTargetComesAfterTenSeconds) {
    StartStoryRun(true);
    EXPECT_FALSE(run->PauseReady);
    EXPECT_FALSE(run->IsMoveReady);
    EXPECT_TRUE(story->FogFxNextScene->activeSelf());
    // The waits bracket each event: the bubble must come between 8.9 and 9.1 s, and the tap target
    // after 9.1 but by 10.1 s.
    Seconds(8.9f);
    EXPECT_TRUE(bubble.faces.empty());
    Seconds(0.2f);
    ASSERT_EQ(bubble.faces.size(), 1u);
    EXPECT_EQ(bubble.faces[0], EtagEmoji::Suprise);
    EXPECT_EQ(bubble.texts[0], rs::Localization::Get("Emoji_Help"));
    EXPECT_FALSE(story->HelpPanelBtn->activeSelf());
    Seconds(1);
    EXPECT_TRUE(story->HelpPanelBtn->activeSelf());
    EXPECT_TRUE(story->hitguideObj->activeSelf());
}

TEST_F(StoryTest, ThreeTapsKeepTheIceAndTheFourthBreaksItAndOpensTheDialogueLater) {
    StartStoryRun(true);
    // The button is switched on by hand to skip the ten-second wait.
    story->HelpPanelBtn->SetActive(true);
    for (int tap = 0; tap < 3; ++tap) {
        TapIce();
    }
    EXPECT_TRUE(story->IceObject->activeSelf());
    TapIce();
    EXPECT_FALSE(story->IceObject->activeSelf());
    EXPECT_FALSE(story->HelpPanelBtn->activeSelf());
    // The fourth tap opens the dialogue after a delay that must fall between 1.4 and 1.6 s.
    Seconds(1.4f);
    EXPECT_FALSE(story->PanelTab->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(story->PanelTab->activeSelf());
    EXPECT_EQ(story->CurrentStoryID, 0);
    EXPECT_EQ(story->CharName->text, "Pilot");
    EXPECT_EQ(rs::Time::timeScale(), 0);
}

TEST_F(StoryTest, LinesTypeOnRealTimeAndTapsCompleteAdvanceEndAndClose) {
    StartStoryRun(true);
    story->ShowCharStory(0);
    EXPECT_EQ(rs::Time::timeScale(), 0);
    const std::string first = Line(0, 0);
    // The partial-text checks below need a line long enough not to finish within 0.05 s of typing.
    ASSERT_GT(first.size(), 4u);
    Frames(2, 0.025f);
    EXPECT_TRUE(story->IsTyping());
    EXPECT_LT(story->CharTxt->text.size(), first.size());
    EXPECT_FALSE(story->CharTxt->text.empty());
    Tap();  // completes the line being typed
    EXPECT_EQ(story->CharTxt->text, first);
    EXPECT_EQ(story->CurentStoryTxtOrder, 0);
    EXPECT_FALSE(story->IsTyping());
    Tap();  // the next line
    EXPECT_EQ(story->CurentStoryTxtOrder, 1);
    TypeOut();
    EXPECT_EQ(story->CharTxt->text, Line(0, 1));
    Tap();
    EXPECT_EQ(story->CurentStoryTxtOrder, 2);
    TypeOut();
    // A finished last line does not end the dialogue by itself; one tap marks the end and another
    // closes the panel and restores the time scale.
    EXPECT_FALSE(story->IsEnd);
    Tap();  // the last line was typed: this marks the end
    EXPECT_TRUE(story->IsEnd);
    EXPECT_TRUE(story->PanelTab->activeSelf());
    Tap();
    EXPECT_FALSE(story->PanelTab->activeSelf());
    EXPECT_EQ(rs::Time::timeScale(), 1);
}

TEST_F(StoryTest, ClosingOrSkippingTheFirstDialogueStartsWaveZeroAndSavesTheProfile) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        StartStoryRun(true);
        EXPECT_TRUE(director->IsEndWave);
        story->ShowCharStory(0);
        if (skip) {
            story->BtnSkip->GetComponent<rs::Button>()->Press();
        } else {
            // At most six taps, two for each of the three lines, may be spent on closing; the loop
            // stops as soon as the panel is hidden.
            for (int tap = 0; tap < 6 && story->PanelTab->activeSelf(); ++tap) {
                Tap();
            }
        }
        EXPECT_FALSE(story->PanelTab->activeSelf());
        EXPECT_FALSE(story->BtnSkip->activeSelf());
        EXPECT_FALSE(director->IsEndWave);
        EXPECT_EQ(director->CurrentWave, 0);
        EXPECT_GT(director->TotalEnemyInWave, 0);
        EXPECT_TRUE(run->PauseReady);
        EXPECT_TRUE(run->IsMoveReady);
        const UserData profile = MyUserData::LoadUserData();
        EXPECT_FALSE(profile.IsFirstPlay);
        EXPECT_EQ(profile.CurrentStoryID, 1);
        // The run just played moved the saved story on, so its objects and its profile changes are
        // undone before the other way of closing is tried.
        engine.world().DestroyAll();
        UserData reset = MyUserData::LoadUserData();
        reset.IsFirstPlay = true;
        reset.CurrentStoryID = 0;
        MyUserData::SaveUsetData(reset);
    }
}

TEST_F(StoryTest, TheSecondDialogueRaisesTheCounterToTwoAndStartsNoWave) {
    StartStoryRun(false, 1);
    EXPECT_TRUE(run->PauseReady);
    EXPECT_FALSE(story->IceObject->activeSelf());
    // The enemy count is kept from before the dialogue, so that a wave planned by closing it could
    // show as a change.
    const int planned = director->TotalEnemyInWave;
    story->ShowCharStory(1);
    EXPECT_FALSE(run->PauseReady);
    story->SkipBtn();
    EXPECT_EQ(MyUserData::LoadUserData().CurrentStoryID, 2);
    EXPECT_EQ(director->TotalEnemyInWave, planned);
}

}  // namespace
}  // namespace run_test
