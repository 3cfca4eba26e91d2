/*
 * Drives the sound player over a headless audio system, whose log of started clips stands in for
 * what would be heard. The fixture registers that system with the engine, so a manager made by
 * MakeManager plays through it. A test then calls the static PlaySound and SetVolume, raises
 * battle events or steps frames, and compares the logged clip names and the state of the sources
 * with what it expects. The volume is shared by the whole process, so the fixture puts it back on
 * the way out.
 */
#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "core/framework/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/runtime/ComponentRegistry.h"

namespace battle_test {
namespace {

// Reports a plain field as its velocity, so a test can set an exact speed without physics or
// input.
class EngineTank : public UnitPlayer {
    RS_COMPONENT(EngineTank, UnitPlayer)
public:
    float speed = 0;
    RS_FIELDS(RS_F(speed))
    float GetVelocity() const override { return speed; }
};

class AudioManagerTest : public BattleTest {
protected:
    // The engine gets a raw pointer; ownership stays with the fixture's unique_ptr.
    AudioManagerTest() : audio(rs::AudioSystem::CreateHeadless()) { engine.AddSystem(audio.get()); }
    ~AudioManagerTest() override {
        // The destructor body runs before the members are destroyed, so the engine lets go of the
        // pointer while the audio system still exists.
        engine.RemoveSystem(audio.get());
        Corvex::AudioManager::volume = 0.75f;  // the process-wide volume must not leak into other tests
    }

    rs::HeadlessAudioBackend& heard() { return static_cast<rs::HeadlessAudioBackend&>(audio->backend()); }
    static Corvex::AudioManager* MakeManager() {
        return rs::GameObject::Create("AudioManager")->AddComponent<Corvex::AudioManager>();
    }
    // Clip names in the order they were started. A clip that is cut off later keeps its entry.
    std::vector<std::string> HeardClips() {
        std::vector<std::string> clips;
        for (const auto& played : heard().log()) {
            clips.push_back(played.label);
        }
        return clips;
    }

    std::unique_ptr<rs::AudioSystem> audio;
};

TEST_F(AudioManagerTest, CreationMakesTenPlain2DSourcesAndALoopingOne) {
    Corvex::AudioManager* sound = MakeManager();
    ASSERT_EQ(sound->audioSourceList.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        rs::AudioSource* source = sound->audioSourceList[i].get();
        EXPECT_EQ(source->gameObject()->name(), "AudioSource" + std::to_string(i + 1));
        EXPECT_EQ(source->transform()->parent(), sound->transform());
        EXPECT_FALSE(source->loop);
        EXPECT_FALSE(source->playOnAwake);
        EXPECT_FLOAT_EQ(source->spatialBlend, 0);
        EXPECT_FLOAT_EQ(source->volume, 0.75f);
    }
    rs::AudioSource* loop = sound->moveIdleAudioSource.get();
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->gameObject()->name(), "moveIdleAudioSource");
    EXPECT_TRUE(loop->loop);
    // The loop source plays at half the shared volume: 0.5 * 0.75 = 0.375.
    EXPECT_FLOAT_EQ(loop->volume, 0.5f * 0.75f);
}

TEST_F(AudioManagerTest, TheEleventhOneShotOfAFrameCutsOffTheFirstSource) {
    // Eleven cues meet ten sources, and no frame runs between the calls, so none of the sources
    // has finished when the last cue arrives.
    Corvex::AudioManager* sound = MakeManager();
    const std::vector<std::string> cues = {"Gate",          "Weapon 1 Shoot",  "Weapon 3 Shoot", "Skill Bomb",
                                           "Skill Storm",   "Skill Lighting",  "Robot Dead",     "WoodBoxHit",
                                           "Weapon Hit fx", "Skill Meteorite", "PickItem123"};
    for (const std::string& cue : cues) {
        Corvex::AudioManager::PlaySound(cue, true);
    }
    EXPECT_EQ(HeardClips(), cues);
    // "Gate" held source 0 and gives way to the eleventh cue, while source 1 keeps its own clip.
    EXPECT_EQ(sound->audioSourceList[0]->clip->name(), "PickItem123");
    EXPECT_EQ(sound->audioSourceList[1]->clip->name(), "Weapon 1 Shoot");
    EXPECT_FALSE(heard().log().back().loop) << "the loop flag is ignored";
}

TEST_F(AudioManagerTest, AFreedSourceIsTakenBeforeLaterOnes) {
    Corvex::AudioManager* sound = MakeManager();
    Corvex::AudioManager::PlaySound("Gate");
    Corvex::AudioManager::PlaySound("Weapon 1 Shoot");
    // Sources 0 and 1 are busy here. Stopping 0 makes it the first free one, so the third cue
    // lands there and source 2 never receives a clip.
    sound->audioSourceList[0]->Stop();
    Corvex::AudioManager::PlaySound("Skill Bomb");
    EXPECT_EQ(sound->audioSourceList[0]->clip->name(), "Skill Bomb");
    EXPECT_EQ(sound->audioSourceList[2]->clip, nullptr);
}

TEST_F(AudioManagerTest, WithoutAnInstanceOrAClipNothingPlays) {
    Corvex::AudioManager::PlaySound("Gate");
    MakeManager();
    Corvex::AudioManager::PlaySound("");
    Corvex::AudioManager::PlaySound("No Such Cue");
    EXPECT_TRUE(heard().log().empty());
}

TEST_F(AudioManagerTest, SetVolumeIgnoresSmallStepsAndLeavesTheLoopSourceAlone) {
    Corvex::AudioManager* sound = MakeManager();
    // A step of 0.03 from 0.75 is dropped, while the later step of 0.05 to 0.8 reaches the ten
    // one-shot sources.
    Corvex::AudioManager::SetVolume(0.78f);
    EXPECT_FLOAT_EQ(Corvex::AudioManager::GetVolume(), 0.75f);
    EXPECT_FLOAT_EQ(sound->audioSourceList[3]->volume, 0.75f);
    Corvex::AudioManager::SetVolume(0.8f);
    EXPECT_FLOAT_EQ(Corvex::AudioManager::GetVolume(), 0.8f);
    for (const auto& source : sound->audioSourceList) {
        EXPECT_FLOAT_EQ(source->volume, 0.8f);
    }
    EXPECT_FLOAT_EQ(sound->moveIdleAudioSource->volume, 0.5f * 0.75f);

    rs::Destroy(sound->gameObject());
    // The frame lets the destroyed manager go before its successor is made.
    Frames(1);
    Corvex::AudioManager* next = MakeManager();
    EXPECT_FLOAT_EQ(next->audioSourceList[0]->volume, 0.8f) << "the volume outlives its sound player";
}

TEST_F(AudioManagerTest, TheEngineLoopSwitchesOncePerCrossingAndExactlyTheThresholdIsIdle) {
    auto* tank = MakeTank<EngineTank>();
    MakeBattleState();
    Corvex::AudioManager* sound = MakeManager();
    sound->playMoveIdleSound = true;
    sound->playerMoveClip = "Tank Move";
    sound->playerIdleClip = "Tank Idle";
    // Trace: 0.0 starts idle and the repeat does not restart it; 0.2 starts move and 0.3 keeps it;
    // 0.15, the threshold itself, starts idle and 0.1 keeps it; 0.16 starts move and its repeat
    // keeps it. Eight frames give four starts.
    for (const float speed : {0.0f, 0.0f, 0.2f, 0.3f, 0.15f, 0.1f, 0.16f, 0.16f}) {
        tank->speed = speed;
        Frames(1);
    }
    EXPECT_EQ(HeardClips(), (std::vector<std::string>{"Tank Idle", "Tank Move", "Tank Idle", "Tank Move"}));
    EXPECT_TRUE(sound->moveIdleAudioSource->isPlaying());
    // The test never assigns the player, so the manager has found the tank itself.
    EXPECT_EQ(sound->player.get(), tank);

    // The tank still runs at 0.16, so the move clip is the one wanted when its name disappears.
    sound->playerMoveClip.clear();
    Frames(1);
    EXPECT_FALSE(sound->moveIdleAudioSource->isPlaying()) << "a missing clip stops the loop";
}

TEST_F(AudioManagerTest, BattleEventsPlayTheirClipsWhileTheSoundPlayerIsEnabled) {
    Corvex::AudioManager* sound = MakeManager();
    sound->playerDamagedClip = "Weapon Hit fx";
    sound->playerDestroyedClip = "Robot Dead";
    sound->gameWinClip = "Complete wave";
    sound->gameLostClip = "MenuUi_fail";
    sound->fireAbilityFailedClip = "MenuUi_Wrong";
    Corvex::Arx::PlayerDamaged(-5);
    Corvex::Arx::PlayerDestroyed();
    Corvex::Arx::GameOver(true);
    Corvex::Arx::GameOver(false);
    Corvex::Arx::AbilityActivationFailFail("Ability on Cooldown");
    Corvex::Arx::TimeUp();  // no clip authored: silent
    EXPECT_EQ(HeardClips(), (std::vector<std::string>{"Weapon Hit fx", "Robot Dead", "Complete wave",
                                                      "MenuUi_fail", "MenuUi_Wrong"}));
    sound->gameObject()->SetActive(false);
    // Still five entries afterwards: the inactive manager no longer reacts to the event it played
    // a clip for above.
    Corvex::Arx::PlayerDamaged(-5);
    EXPECT_EQ(heard().log().size(), 5u);
}

}  // namespace
}  // namespace battle_test
