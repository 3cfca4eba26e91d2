#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/EngineSystem.h"

namespace rs {

// Owns the sound backend and the named-sound player, and is the current one while it exists.
// Add it to the engine so the backend follows real time.
class AudioSystem : public EngineSystem {
public:
    AudioSystem(std::unique_ptr<AudioBackend> backend, SoundCatalogue catalogue);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The window build: the mixer when a device opens, else the recorder; the default catalogue.
    static std::unique_ptr<AudioSystem> CreateForWindow();
    // Tests and servers: the recorder with the default catalogue.
    static std::unique_ptr<AudioSystem> CreateHeadless();
    static AudioSystem* Current();

    void EndFrame() override;
    SoundPlayer& player() { return *player_; }
    AudioBackend& backend() { return *backend_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::unique_ptr<SoundPlayer> player_;
};

}  // namespace rs
