/*
 * Drives the HUD avatar through its emoji hook and checks when its face, text and sound cue
 * appear. A request is shown after a pause of about 0.4 s; the face hides 4 s after the display,
 * and new requests are dropped until 6 s after it. Waits in the tests are chosen to fall on either
 * side of these moments, so a change to a delay means working them out again. Hiding the avatar
 * cancels what is pending and makes it ready again.
 */
#include <memory>

#include "core/framework/hooks/HookSlot.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/data/Assets.h"
#include "platform/runtime/World.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/RunFixture.h"
#include "skills/avatar/PlayerEmojiCheck.h"
#include "skills/avatar/UiPlayerEmoji.h"

namespace skills_test {
namespace {

// The run HUD's avatar from its shipped template, with the sound recorder.
class PlayerEmojiTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        audio = rs::AudioSystem::CreateHeadless();
        engine.AddSystem(audio.get());
        const rs::GameObject* hud = rs::Assets::LoadTemplate(PlayerEmojiCheck::kTemplate);
        ASSERT_NE(hud, nullptr);
        root = rs::Instantiate(hud);
        avatar = UiPlayerEmoji::_Instant.get();
        ASSERT_NE(avatar, nullptr);
        Frames(1);
    }
    void TearDown() override {
        // The objects go first, while the audio system is still registered. The engine was given a
        // plain pointer to that system, so it is removed before the reset frees it.
        engine.world().DestroyAll();
        engine.RemoveSystem(audio.get());
        audio.reset();
        RunTest::TearDown();
    }
    void Request(const std::string& text, EtagEmoji face = EtagEmoji::Smile) {
        // Goes through the hook slot and not through the avatar pointer, so a test can also ask
        // while no avatar is installed.
        Corvex::HookSlot<EmojiBubble>::Get().ShowEmojiString(face, text);
    }
    bool FaceShown() const { return avatar->AvataEmoji->gameObject()->activeInHierarchy(); }
    int Ticks() const {
        // The cast holds because SetUp made the system with CreateHeadless. The tests use this
        // count as the number of displays, one cue for each.
        return static_cast<rs::HeadlessAudioBackend&>(audio->backend()).CountOf("MenuUi_Tik2");
    }
    const std::string& Said() const { return avatar->ChatTxt->text; }

    std::unique_ptr<rs::AudioSystem> audio;
    rs::GameObject* root = nullptr;
    UiPlayerEmoji* avatar = nullptr;
};

TEST_F(PlayerEmojiTest, ARequestShowsTheFaceAndTextAfterAPauseThenTheFaceHidesAt4Seconds) {
    EXPECT_FALSE(FaceShown());
    Request("Amazing!", EtagEmoji::Suprise);
    Seconds(0.3f);
    EXPECT_FALSE(FaceShown());
    EXPECT_EQ(Ticks(), 0);
    Seconds(0.2f);
    EXPECT_TRUE(FaceShown());
    EXPECT_TRUE(avatar->BubbleChat->activeInHierarchy());
    EXPECT_EQ(Said(), "Amazing!");
    EXPECT_EQ(avatar->AvataEmoji->sprite, rs::SpriteAtlas::Find("face_Suprise"));
    EXPECT_EQ(Ticks(), 1);
    EXPECT_FALSE(avatar->ReadyToShow);
    Seconds(3.8f);  // 3.9 s after the display
    EXPECT_TRUE(FaceShown());
    // 4.5 s after the request, so about 4.1 s after the display: past the face's 4 s but well
    // inside the mute time.
    Seconds(0.2f);
    EXPECT_FALSE(FaceShown());
    EXPECT_FALSE(avatar->ReadyToShow);  // still mute until 6 s
}

TEST_F(PlayerEmojiTest, RequestsAreDroppedUntil6SecondsAfterADisplay) {
    struct Case {
        float after;  // seconds after the display
        bool shown;
    };
    // The first display is already about 0.05 s old when the wait begins, so the second request
    // comes about 5.05 s or 6.55 s after it. In the dropped case the face has hidden at 4 s, which
    // is why one flag serves both checks.
    const Case cases[] = {{5.0f, false}, {6.5f, true}};
    for (const Case& row : cases) {
        // Each case starts with a new avatar, as the mute time left by the case before would
        // swallow its first request.
        engine.world().DestroyAll();
        Frames(1);
        root = rs::Instantiate(rs::Assets::LoadTemplate(PlayerEmojiCheck::kTemplate));
        avatar = UiPlayerEmoji::_Instant.get();
        Frames(1);
        Request("first");
        Seconds(0.45f);
        ASSERT_EQ(Said(), "first");
        Seconds(row.after);
        Request("second");
        Seconds(0.5f);
        EXPECT_EQ(Said() == "second", row.shown) << row.after;
        EXPECT_EQ(FaceShown(), row.shown) << row.after;
    }
}

TEST_F(PlayerEmojiTest, TwoRequestsLessThanAPauseApartAreBothShownTheLaterWinning) {
    Request("combo one", EtagEmoji::Suprise);
    Frames(1);
    Request("combo two", EtagEmoji::Happy);
    Seconds(0.5f);
    // Two cues show that the mute time begins with a display and not with a request: the second
    // request was accepted while the first was still waiting.
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(Said(), "combo two");
    EXPECT_EQ(avatar->AvataEmoji->sprite, rs::SpriteAtlas::Find("face_Happy"));
}

TEST_F(PlayerEmojiTest, AHiddenAvatarDropsRequests) {
    avatar->gameObject()->SetActive(false);
    Request("unheard");
    Seconds(0.5f);
    avatar->gameObject()->SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_EQ(Said(), "");

    Request("pending");  // hidden during the pause: the request is dropped too
    Seconds(0.2f);
    avatar->gameObject()->SetActive(false);
    // No frame runs between hiding and showing, so the pending request must be dropped by the
    // hiding itself and not by a later update.
    avatar->gameObject()->SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_TRUE(avatar->ReadyToShow);
}

TEST_F(PlayerEmojiTest, HiddenDuringTheMuteTimeAndShownAgainItIsReady) {
    Request("first");
    Seconds(0.5f);
    ASSERT_TRUE(FaceShown());
    root->SetActive(false);
    // Only about 1.1 s have passed since the display when the HUD returns, so readiness here can't
    // come from the 6 s running out.
    Seconds(1.0f);
    root->SetActive(true);
    EXPECT_TRUE(avatar->ReadyToShow);
    EXPECT_FALSE(FaceShown());  // the display that was cut short is over
    Request("again");
    Seconds(0.5f);
    EXPECT_EQ(Said(), "again");
    EXPECT_TRUE(FaceShown());
    // Long enough for both the 4 s and the 6 s to end, which shows that the second display runs
    // its full course after the interrupted one.
    Seconds(20.0f);
    EXPECT_FALSE(FaceShown());
    EXPECT_TRUE(avatar->ReadyToShow);
}

TEST_F(PlayerEmojiTest, EachFaceHasItsSprite) {
    // The last row casts 9 to the enum and expects the Nomal sprite as the fallback.
    const std::pair<EtagEmoji, const char*> faces[] = {
        {EtagEmoji::Nomal, "face_Nomal"},     {EtagEmoji::Smile, "face_Smile"},
        {EtagEmoji::Happy, "face_Happy"},     {EtagEmoji::Sad, "face_Sad"},
        {EtagEmoji::Suprise, "face_Suprise"}, {static_cast<EtagEmoji>(9), "face_Nomal"}};
    for (const auto& [face, sprite] : faces) {
        EXPECT_EQ(avatar->GetEmoji(face), sprite);
    }
}

TEST_F(PlayerEmojiTest, TheAvatarServesTheBubbleOnlyWhileItExists) {
    EXPECT_TRUE(Corvex::HookSlot<EmojiBubble>::Installed());
    rs::Destroy(root);
    Frames(1);
    EXPECT_FALSE(Corvex::HookSlot<EmojiBubble>::Installed());
    EXPECT_EQ(UiPlayerEmoji::_Instant.get(), nullptr);
    Request("nobody");  // the neutral bubble shows nothing
    Frames(1);
}

TEST_F(PlayerEmojiTest, TheRunSceneHasTheAvatar) {
    // The fixture's own avatar is removed first, so the one found afterwards must come from the
    // scene.
    engine.world().DestroyAll();
    Frames(1);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(1);
    ASSERT_NE(UiPlayerEmoji::_Instant.get(), nullptr);
    avatar = UiPlayerEmoji::_Instant.get();
    Request("Here we go", EtagEmoji::Happy);
    Seconds(0.5f);
    EXPECT_EQ(Said(), "Here we go");
    EXPECT_TRUE(FaceShown());
}

}  // namespace
}  // namespace skills_test
