/*
 * Plays the game's sounds through a fixed pool of sources, plus one looping source for the tank's
 * moving and idle noise. Awake builds the sources as child objects, and while the component is
 * enabled it listens to Arx events and plays the clip set for each. Clips are named by text and
 * looked up in the sound catalogue on each request, and a name that finds nothing stays silent.
 * Update picks the loop clip from the tank's speed.
 */
#include "core/framework/AudioManager.h"

#include <cmath>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Singleton.h"

namespace Corvex {

RS_REGISTER_COMPONENT(AudioManager);

namespace {

// Starting on awake is turned off because a source is made before it has a clip. A spatial blend
// of 0 plays the sound flat, with no regard to distance from the listener.
rs::AudioSource* MakeSource(rs::Transform* parent, const std::string& name, bool loop, float sourceVolume) {
    rs::GameObject* child = rs::GameObject::Create(name, parent);
    child->transform()->SetLocalPosition(glm::vec3(0.0f));
    auto* source = child->AddComponent<rs::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    source->spatialBlend = 0;
    source->volume = sourceVolume;
    return source;
}

}  // namespace

void AudioManager::Awake() {
    rs::Singleton::ClaimLast(instance, this);
    CreateSources();
    CreateMoveIdleSource();
}

void AudioManager::CreateSources() {
    for (int i = 1; i <= kSourceCount; ++i) {
        // Uses the volume current at creation, so a level set before the manager existed still
        // takes effect.
        audioSourceList.emplace_back(
            MakeSource(transform(), "AudioSource" + std::to_string(i), false, volume));
    }
}

void AudioManager::CreateMoveIdleSource() {
    // Keeps an existing loop source, so calling this again does not create a second one.
    if (moveIdleAudioSource) {
        return;
    }
    moveIdleAudioSource = MakeSource(transform(), "moveIdleAudioSource", true, moveIdleVolume * volume);
}

std::shared_ptr<rs::AudioClip> AudioManager::FindClip(const std::string& clip) {
    if (clip.empty()) {
        return nullptr;
    }
    const rs::SoundItem* item = rs::SoundPlayer::Get().catalogue().Find(clip);
    return item ? item->clip : nullptr;
}

void AudioManager::PlaySound(const std::string& clip, bool /*loop*/) {
    // Event handlers come through here as well, so the sound plays on the current instance and is
    // dropped when there is none.
    if (AudioManager* self = instance.get()) {
        self->_PlaySound(FindClip(clip));
    }
}

// With every source busy the first one is cut off, so the newest sound is always heard.
rs::AudioSource* AudioManager::FreeSource() const {
    rs::AudioSource* first = nullptr;
    for (const rs::Ref<rs::AudioSource>& source : audioSourceList) {
        // A source may have been destroyed since the pool was built, so empty references are
        // passed over.
        if (!source) {
            continue;
        }
        if (!source->isPlaying()) {
            return source.get();
        }
        if (!first) {
            first = source.get();
        }
    }
    // Null only if no source in the pool is left, in which case _PlaySound does nothing.
    return first;
}

void AudioManager::_PlaySound(const std::shared_ptr<rs::AudioClip>& clip) {
    if (!clip) {
        return;
    }
    if (rs::AudioSource* source = FreeSource()) {
        source->clip = clip;
        source->Play();
    }
}

// Small changes are ignored so a slider dragged back and forth does not touch every source; the
// loop source keeps the volume it was made with.
void AudioManager::SetVolume(float value) {
    // The comparison is with the last accepted value, so many small steps in one direction add up
    // until one of them passes the threshold.
    if (std::fabs(value - volume) < kVolumeHysteresis) {
        return;
    }
    // Stored even without an instance, because sources created later read it.
    volume = value;
    if (AudioManager* self = instance.get()) {
        for (const rs::Ref<rs::AudioSource>& source : self->audioSourceList) {
            if (source) {
                source->SetVolume(value);
            }
        }
    }
}

void AudioManager::OnEnable() {
    Subscribe();
}

void AudioManager::OnDisable() {
    Unsubscribe();
}

void AudioManager::Update() {
    // Fetched anew each frame, so a change of player tank is picked up by the loop right away.
    player = GameControl::GetPlayer();
    UpdateMoveIdleLoop();
}

void AudioManager::UpdateMoveIdleLoop() {
    UnitPlayer* tank = player.get();
    rs::AudioSource* loopSource = moveIdleAudioSource.get();
    if (!tank || !playMoveIdleSound || !loopSource) {
        return;
    }
    const bool moving = tank->GetVelocity() > kMoveSpeedThreshold;
    const std::shared_ptr<rs::AudioClip> chosen = FindClip(moving ? playerMoveClip : playerIdleClip);
    // With no clip for the current state the loop is stopped, or the clip of the previous state
    // would go on sounding.
    if (!chosen) {
        if (loopSource->isPlaying()) {
            loopSource->Stop();
        }
        return;
    }
    // Play is called only for a changed clip or a stopped source; calling it every frame would
    // keep starting the loop from the beginning.
    if (loopSource->clip != chosen) {
        loopSource->clip = chosen;
        loopSource->Play();
    } else if (!loopSource->isPlaying()) {
        loopSource->Play();
    }
}

void AudioManager::Subscribe() {
    // The handlers capture this, so they must not outlive the component. Passing this as the key
    // lets Unsubscribe find them again.
    Arx::onGameOverE.Add(this, [this](bool won) { PlaySound(won ? gameWinClip : gameLostClip); });
    Arx::onObjectiveCompletedE.Add(this, [this] { PlaySound(objectiveCompletedClip); });
    Arx::onTimeWarningE.Add(this, [this] { PlaySound(timeWarningClip); });
    Arx::onTimeUpE.Add(this, [this] { PlaySound(timesUpClip); });
    Arx::onPlayerDamagedE.Add(this, [this](float) { PlaySound(playerDamagedClip); });
    Arx::onPlayerDestroyedE.Add(this, [this] { PlaySound(playerDestroyedClip); });
    Arx::onPlayerRespawnedE.Add(this, [this] { PlaySound(playerRespawnedClip); });
    Arx::onFireFailE.Add(this, [this](const std::string&) { PlaySound(fireFailedClip); });
    Arx::onFireAltFailE.Add(this, [this](const std::string&) { PlaySound(fireAltFailedClip); });
    Arx::onAbilityActivationFailE.Add(this, [this](const std::string&) { PlaySound(fireAbilityFailedClip); });
    Arx::onPlayerLevelUpE.Add(this, [this](UnitPlayer*) { PlaySound(playerLevelUpClip); });
    Arx::onPerkPurchasedE.Add(this, [this](Perk*) { PlaySound(perkPurchasedClip); });
}

// Must name every event that Subscribe adds to; one left out would keep a handler that still runs
// after the component is disabled.
void AudioManager::Unsubscribe() {
    Arx::onGameOverE.Remove(this);
    Arx::onObjectiveCompletedE.Remove(this);
    Arx::onTimeWarningE.Remove(this);
    Arx::onTimeUpE.Remove(this);
    Arx::onPlayerDamagedE.Remove(this);
    Arx::onPlayerDestroyedE.Remove(this);
    Arx::onPlayerRespawnedE.Remove(this);
    Arx::onFireFailE.Remove(this);
    Arx::onFireAltFailE.Remove(this);
    Arx::onAbilityActivationFailE.Remove(this);
    Arx::onPlayerLevelUpE.Remove(this);
    Arx::onPerkPurchasedE.Remove(this);
}

}  // namespace Corvex
