/*
 * Builds the sound backend and the player on top of it, publishes the pair through Current and
 * passes real time to the backend each frame.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/audio/MixerAudioBackend.h"
#include "platform/runtime/Time.h"

namespace rs {

namespace {
AudioSystem* g_current = nullptr;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, SoundCatalogue catalogue)
    : backend_(std::move(backend)), player_(std::make_unique<SoundPlayer>(*backend_, std::move(catalogue))) {
    // The newest system becomes the current one, which is why the destructor clears the pointer
    // only if it still names itself.
    g_current = this;
}

AudioSystem::~AudioSystem() {
    // The player was built on a reference to the backend, so it goes first, while the backend
    // still exists.
    player_.reset();
    if (g_current == this) {
        g_current = nullptr;
    }
}

std::unique_ptr<AudioSystem> AudioSystem::CreateForWindow() {
    auto mixer = std::make_unique<MixerAudioBackend>();
    std::unique_ptr<AudioBackend> backend;
    // Without an audio device the game still gets a working backend, only a silent one, so callers
    // need no special case.
    if (mixer->opened()) {
        backend = std::move(mixer);
    } else {
        backend = std::make_unique<HeadlessAudioBackend>();
    }
    return std::make_unique<AudioSystem>(std::move(backend),
                                         SoundCatalogue::Load(SoundCatalogue::DefaultPath()));
}

std::unique_ptr<AudioSystem> AudioSystem::CreateHeadless() {
    return std::make_unique<AudioSystem>(std::make_unique<HeadlessAudioBackend>(),
                                         SoundCatalogue::Load(SoundCatalogue::DefaultPath()));
}

AudioSystem* AudioSystem::Current() {
    return g_current;
}

void AudioSystem::EndFrame() {
    // Unscaled time, so sounds run out at their real length while game time is slowed or stopped.
    backend_->Advance(Time::unscaledDeltaTime());
}

}  // namespace rs
