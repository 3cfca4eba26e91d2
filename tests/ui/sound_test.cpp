/*
 * Tests the named-sound layer from catalogue file to backend. The fixture plugs a headless audio
 * system into the engine, and its backend keeps a log of started voices, so tests play cues, run
 * frames and read back labels, volumes and playing state without a sound device. Other tests load
 * small catalogues from a temporary folder to see which entries survive bad data. The last two
 * work without the fixture: one uses the real mixer, the other has no audio system.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/DataProblems.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/SceneManager.h"

namespace rs::test {
namespace {

// Plays a cue when its scene starts, as the menu's buttons do.
class CuePlayer : public Component {
    RS_COMPONENT(CuePlayer, Component)
public:
    std::string cue;
    RS_FIELDS(RS_F(cue))

protected:
    // Runs on a later frame and not inside AddComponent, which is why the scene below can still
    // assign the cue after adding the component.
    void Start() override { SoundPlayer::Get().Play(cue); }
};

// Registered while static objects are constructed, before any test runs, so a test can load the
// scene by its name.
const SceneRegistration kPopupScene("SoundTestPopup", [] {
    GameObject::Create("popup")->AddComponent<CuePlayer>()->cue = "MenuUi_game_popup";
});

class SoundTest : public UiTest {
protected:
    // The engine is given a plain pointer, while the fixture keeps ownership of the system.
    SoundTest() : audio(AudioSystem::CreateHeadless()) { engine.AddSystem(audio.get()); }
    // Must come out of the engine here. The audio member is destroyed right after this body, and
    // the engine, which belongs to the base class, lives longer.
    ~SoundTest() override { engine.RemoveSystem(audio.get()); }

    // The cast is unchecked and holds only because the constructor asked for the headless system.
    HeadlessAudioBackend& log() { return static_cast<HeadlessAudioBackend&>(audio->backend()); }
    SoundPlayer& sound() { return audio->player(); }

    std::unique_ptr<AudioSystem> audio;
};

TEST_F(SoundTest, EveryCueOfTheCatalogueHasAReadableClip) {
    const SoundCatalogue& catalogue = sound().catalogue();
    for (const char* cue :
         {"MenuUi_Tik2", "MenuUi_BoxItemCollect", "MenuUi_game_popup", "MenuUi_Wrong", "Tank Move",
          "MenuUi_level up", "MenuUi_effcet_up22", "Skill_Heal", "Weapon 3 Shoot", "Gate"}) {
        const SoundItem* item = catalogue.Find(cue);
        // Fatal, because the next lines read through the pointer.
        ASSERT_NE(item, nullptr) << cue;
        EXPECT_GT(item->clip->length(), 0.0f) << cue;
        EXPECT_LE(item->clip->length(), 2.0f) << cue << " is a short clip";
    }
    EXPECT_EQ(catalogue.Find("Weapon 1 Shoot")->category, "Main Weapon Audio");
    EXPECT_EQ(catalogue.Find("Skill Storm")->category, "Audio In Game");
    EXPECT_TRUE(catalogue.Find("Tank Move")->loop);
    EXPECT_TRUE(catalogue.Find("MenuUi_Spin")->loop);
}

TEST_F(SoundTest, ACuePlayedInASceneAppearsInTheLog) {
    ASSERT_TRUE(engine.LoadSceneNow("SoundTestPopup"));
    // The cue is played from Start, so one frame has to run before the log has an entry.
    Frames(1);
    ASSERT_EQ(log().log().size(), 1u);
    EXPECT_EQ(log().log()[0].label, "MenuUi_game_popup");
    EXPECT_EQ(log().log()[0].category, "Menu Ui");
    EXPECT_FALSE(log().log()[0].loop);
    EXPECT_TRUE(sound().IsPlaying("MenuUi_game_popup"));
    Frames(60);
    EXPECT_FALSE(sound().IsPlaying("MenuUi_game_popup")) << "a one-shot ends after its clip";
}

TEST_F(SoundTest, UnknownCuesPlayNothing) {
    EXPECT_FALSE(sound().Play("No Such Cue"));
    EXPECT_TRUE(log().log().empty());
    EXPECT_FALSE(sound().IsPlaying("No Such Cue"));
}

TEST_F(SoundTest, CategoryAndGlobalVolumesMultiplyIntoWhatIsPlayedAndWhatIsPlaying) {
    // The cue's own volume is read from the catalogue, so the expected values hold whatever number
    // is stored there.
    const float item = sound().catalogue().Find("Weapon 3 Shoot")->volume;
    sound().SetCategoryVolume("Main Weapon Audio", 0);
    sound().Play("Weapon 3 Shoot");
    EXPECT_FLOAT_EQ(log().log().back().volume, 0.0f) << "a muted category is still played, silently";
    sound().SetCategoryVolume("Main Weapon Audio", 0.5f);
    sound().SetGlobalVolume(0.5f);
    sound().Play("Weapon 3 Shoot");
    // Cue volume times category 0.5 times global 0.5, which gives a factor of 0.25.
    EXPECT_FLOAT_EQ(log().log().back().volume, item * 0.25f);
    // A loop keeps playing and follows later changes.
    const float loopItem = sound().catalogue().Find("Tank Move")->volume;
    sound().StartLoop("Tank Move");
    // Taken right after the loop starts, so it is the voice of that loop. The category of this cue
    // is still at full volume, which leaves only the global 0.5 in the product.
    const AudioBackend::Voice voice = log().lastVoice();
    EXPECT_FLOAT_EQ(log().VolumeOf(voice), loopItem * 0.5f);
    sound().SetCategoryVolume("Audio In Game", 0);
    EXPECT_FLOAT_EQ(log().VolumeOf(voice), 0.0f);
    sound().SetCategoryVolume("Audio In Game", 1);
    sound().SetGlobalVolume(1);
    EXPECT_FLOAT_EQ(log().VolumeOf(voice), loopItem);
    EXPECT_FLOAT_EQ(sound().CategoryVolume("Menu Ui"), 1.0f) << "untouched categories stay full";
    // Values above 1 are cut to 1.
    sound().SetGlobalVolume(3);
    EXPECT_FLOAT_EQ(sound().globalVolume(), 1.0f);
}

TEST_F(SoundTest, LoopingCueStartsOnceAndStopsOnRequest) {
    sound().StartLoop("Tank Move");
    // The second request finds the loop running and starts no second voice, as the count of 1
    // below shows.
    sound().StartLoop("Tank Move");
    Frames(120);
    EXPECT_TRUE(sound().IsPlaying("Tank Move"));
    EXPECT_EQ(log().CountOf("Tank Move"), 1) << "started once while playing";
    sound().StopLoop("Tank Move");
    EXPECT_FALSE(sound().IsPlaying("Tank Move"));
    // A cue marked looping loops when played too, until stopped.
    sound().Play("MenuUi_Spin");
    Frames(120);
    EXPECT_TRUE(sound().IsPlaying("MenuUi_Spin"));
    sound().Stop("MenuUi_Spin");
    EXPECT_FALSE(sound().IsPlaying("MenuUi_Spin"));
}

TEST_F(SoundTest, SoundsRunOnRealTimeWhileTheGameIsPaused) {
    // Game time stands still from here, so the cue can only end if its length is measured in real
    // time.
    Time::SetTimeScale(0);
    sound().Play("MenuUi_Tik2");
    Frames(30);
    EXPECT_FALSE(sound().IsPlaying("MenuUi_Tik2"));
    // The scale is global and would carry over into later tests. The check above is not fatal, so
    // this line is reached even when it fails.
    Time::SetTimeScale(1);
}

TEST_F(SoundTest, AudioSourcePlaysItsClipStopsAndEndsWhenHidden) {
    GameObject* object = GameObject::Create("speaker");
    AudioSource* source = object->AddComponent<AudioSource>();
    source->clip = sound().catalogue().Find("Gate")->clip;
    source->volume = 0.4f;
    // Looping keeps the voice alive through the frame below, so the source stops only when told to
    // or when hidden.
    source->loop = true;
    source->spatialBlend = 1;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(log().log().back().label, source->clip->name());
    EXPECT_FLOAT_EQ(log().log().back().volume, 0.4f);
    sound().SetGlobalVolume(0.1f);
    // Expected to read back as 0.6 and not as 0.06, although the global volume is now 0.1. The
    // call takes effect at once, while a write to the field is checked only after a frame.
    source->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(log().VolumeOf(log().lastVoice()), 0.6f)
        << "the named-sound volumes do not reach audio sources";
    source->volume = 0.2f;
    Frames(1);
    EXPECT_FLOAT_EQ(log().VolumeOf(log().lastVoice()), 0.2f) << "a volume written to the field applies too";
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Being shown again is followed by an explicit Play, so that Stop is tested on a source that
    // was just started.
    object->SetActive(true);
    source->Play();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundTest, CatalogueSkipsEntriesThatPointOutsideItsFolderOrAreUnreadable) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rs_sound_catalogue_test";
    std::filesystem::create_directories(dir);
    // Overwriting is allowed because a run that ended at a failed ASSERT leaves its folder behind,
    // and the copy would otherwise fail the next time.
    std::filesystem::copy_file(SoundCatalogue::DefaultPath().parent_path() / "Gate.wav", dir / "ok.wav",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir / "broken.wav") << "not a wave";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded. Of the five entries only "Fine" is kept: the others leave the folder, name a file
    // that is not a wave, have an empty cue or are not an object at all.
    std::ofstream(dir / "cues.json") << R"({"cues": [
        {"cue": "Fine", "file": "ok.wav", "category": "Audio In Game", "volume": 0.5, "loop": false},
        {"cue": "Escape", "file": "../ok.wav"},
        {"cue": "Broken", "file": "broken.wav"},
        {"cue": "", "file": "ok.wav"}, 42]})";
    const SoundCatalogue catalogue = SoundCatalogue::Load(dir / "cues.json");
    EXPECT_EQ(catalogue.items().size(), 1u);
    ASSERT_NE(catalogue.Find("Fine"), nullptr);
    EXPECT_FLOAT_EQ(catalogue.Find("Fine")->volume, 0.5f);
    // A catalogue file that does not exist gives an empty catalogue and no exception.
    EXPECT_TRUE(SoundCatalogue::Load(dir / "missing.json").items().empty());
    std::filesystem::remove_all(dir);
}

// One value of the wrong kind costs that value, never the catalogue or the game.
TEST_F(SoundTest, AValueOfTheWrongKindKeepsItsDefaultAndTheRestOfTheCatalogueLoads) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "rs_sound_kinds_test";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(SoundCatalogue::DefaultPath().parent_path() / "Gate.wav", dir / "ok.wav",
                               std::filesystem::copy_options::overwrite_existing);
    // The wrong kinds are text for a volume, a number for a category, text for a loop flag and a
    // number for a cue name. Each sits beside valid values that must still be read, such as the
    // volume 0.25 of "Odd".
    std::ofstream(dir / "cues.json") << R"({"cues": [
        {"cue": "Loud", "file": "ok.wav", "volume": "loud", "loop": true},
        {"cue": "Odd", "file": "ok.wav", "category": 4, "loop": "yes", "volume": 0.25},
        {"cue": 12, "file": "ok.wav"}]})";
    // The problem list is shared by the whole program, so earlier reports have to go before the
    // exact comparison below.
    DataProblems::Clear();
    const SoundCatalogue catalogue = SoundCatalogue::Load(dir / "cues.json");
    ASSERT_NE(catalogue.Find("Loud"), nullptr);
    EXPECT_FLOAT_EQ(catalogue.Find("Loud")->volume, 1.0f);
    EXPECT_TRUE(catalogue.Find("Loud")->loop);
    ASSERT_NE(catalogue.Find("Odd"), nullptr);
    EXPECT_FLOAT_EQ(catalogue.Find("Odd")->volume, 0.25f);
    EXPECT_FALSE(catalogue.Find("Odd")->loop);
    // The third entry has no usable name and is dropped, which leaves "Loud" and "Odd".
    EXPECT_EQ(catalogue.items().size(), 2u);
    std::vector<std::string> members;
    for (const DataProblems::Problem& problem : DataProblems::All()) {
        EXPECT_EQ(problem.file, (dir / "cues.json").string());
        members.push_back(problem.member);
    }
    // Indices count from zero and the order matters. The entry with the cue 12 is reported twice
    // under the same member.
    EXPECT_EQ(members, (std::vector<std::string>{"cues[0].volume", "cues[1].category", "cues[1].loop",
                                                 "cues[2].cue", "cues[2].cue"}));
    std::filesystem::remove_all(dir);
}

TEST(MixerBackendTest, DecodesAndPlaysTheGeneratedClipsOnTheMixer) {
    MixerAudioBackend mixer;
    if (!mixer.opened()) {
        // A machine without any audio driver skips the test and does not fail it.
        GTEST_SKIP() << "no audio driver, not even the dummy one";
    }
    const SoundCatalogue catalogue = SoundCatalogue::Load(SoundCatalogue::DefaultPath());
    const SoundItem* loop = catalogue.Find("Tank Move");
    ASSERT_NE(loop, nullptr);
    // The settings are label, category, volume and loop. Looping keeps the voice from ending by
    // itself before it is checked.
    const AudioBackend::Voice voice = mixer.Play(*loop->clip, {loop->cue, loop->category, 0.5f, true});
    // Play returns 0 when it could not start a voice.
    ASSERT_NE(voice, 0) << "the clip decodes";
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.SetVolume(voice, 0.1f);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // Only one voice was started, so the next number was never handed out.
    EXPECT_FALSE(mixer.IsPlaying(voice + 1)) << "an unknown voice is not playing";
}

// Uses no fixture, so no audio system is created here. The player must still be obtainable, refuse
// to play and accept a volume change.
TEST(SoundFallbackTest, WithoutAnAudioSystemPlayingIsHarmless) {
    EXPECT_FALSE(SoundPlayer::Get().Play("MenuUi_Tik2"));
    SoundPlayer::Get().SetCategoryVolume("Audio In Game", 0.5f);
    EXPECT_FALSE(SoundPlayer::Get().IsPlaying("MenuUi_Tik2"));
}

}  // namespace
}  // namespace rs::test
