#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace rs {
class AudioClip;
class AudioSource;
}  // namespace rs

namespace Corvex {

class UnitPlayer;

// The framework's own sound player: one-shot clips for battle events, weapons, abilities, triggers
// and pickups over ten pooled 2D sources, and a move or idle loop for the player tank. Clips are
// named sound items (cue names). Without an instance in the scene its static operations do nothing.
class AudioManager : public rs::Component {
    RS_COMPONENT(AudioManager, rs::Component)
public:
    static constexpr int kSourceCount = 10;
    static constexpr float kMoveSpeedThreshold = 0.15f;
    static constexpr float kVolumeHysteresis = 0.05f;

    static inline rs::Ref<AudioManager> instance;
    std::vector<rs::Ref<rs::AudioSource>> audioSourceList;
    // Outlives scenes: every sound player of the process starts its sources at this volume.
    static inline float volume = 0.75f;

    std::string gameWinClip;
    std::string gameLostClip;
    std::string objectiveCompletedClip;
    std::string timeWarningClip;
    std::string timesUpClip;
    std::string playerDamagedClip;
    std::string playerDestroyedClip;
    std::string playerRespawnedClip;
    std::string fireFailedClip;
    std::string fireAltFailedClip;
    std::string fireAbilityFailedClip;
    std::string playerLevelUpClip;
    std::string perkPurchasedClip;
    bool playMoveIdleSound = false;
    float moveIdleVolume = 0.5f;
    std::string playerMoveClip;
    std::string playerIdleClip;
    rs::Ref<UnitPlayer> player;
    rs::Ref<rs::AudioSource> moveIdleAudioSource;
    RS_FIELDS(RS_F(audioSourceList), RS_F(gameWinClip), RS_F(gameLostClip), RS_F(objectiveCompletedClip),
              RS_F(timeWarningClip), RS_F(timesUpClip), RS_F(playerDamagedClip), RS_F(playerDestroyedClip),
              RS_F(playerRespawnedClip), RS_F(fireFailedClip), RS_F(fireAltFailedClip),
              RS_F(fireAbilityFailedClip), RS_F(playerLevelUpClip), RS_F(perkPurchasedClip),
              RS_F(playMoveIdleSound), RS_F(moveIdleVolume), RS_F(playerMoveClip), RS_F(playerIdleClip),
              RS_F(player), RS_F(moveIdleAudioSource))

    static AudioManager* GetInstance() { return instance.get(); }
    // The loop flag is ignored: every clip plays once.
    static void PlaySound(const std::string& clip, bool loop = false);
    static void SetVolume(float value);
    static float GetVolume() { return volume; }

    // The clip of a named sound item, or none for an empty or unknown name.
    static std::shared_ptr<rs::AudioClip> FindClip(const std::string& clip);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void CreateSources();
    void CreateMoveIdleSource();
    void _PlaySound(const std::shared_ptr<rs::AudioClip>& clip);
    rs::AudioSource* FreeSource() const;
    void UpdateMoveIdleLoop();
    void Subscribe();
    void Unsubscribe();
};

}  // namespace Corvex
