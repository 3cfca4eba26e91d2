/*
 * Plays clips through SDL_mixer. Play decodes a clip once, starts it on a free channel and records
 * a new voice number for that channel. The other calls turn the number back into a channel through
 * channelVoice_, and do nothing when it is no longer there. If the device did not open, Play
 * returns 0 and the object stays usable but silent.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/runtime/DevLog.h"

namespace rs {

namespace {
constexpr int kChannels = 32;

int MixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        DevLog().warn("audio: no audio subsystem: {}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        DevLog().warn("audio: cannot open the audio device: {}", Mix_GetError());
        // Undoes the subsystem start, since the destructor returns early when opened_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    opened_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    if (!opened_) {
        return;
    }
    // Channels must fall silent before their chunks are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const AudioClip& clip) {
    const std::string key = clip.path().string();
    if (const auto it = chunks_.find(key); it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) {
        DevLog().warn("audio: cannot decode {}: {}", key, Mix_GetError());
    }
    // A failed load is stored as null too, so a bad file is tried and logged only once.
    chunks_[key] = chunk;
    return chunk;
}

int MixerAudioBackend::ChannelOf(Voice voice) const {
    const auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    // Free channels hold 0 in the table, so voice 0 has to be refused or it would match one of
    // them.
    return voice == 0 || it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

AudioBackend::Voice MixerAudioBackend::Play(const AudioClip& clip, const Request& request) {
    Mix_Chunk* chunk = opened_ ? Chunk(clip) : nullptr;
    if (!chunk) {
        return 0;
    }
    // The first -1 asks for any free channel; when all are busy the call fails and the sound is
    // dropped. The last argument counts repeats: -1 loops without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size())) {
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set on each play.
    Mix_Volume(channel, MixVolume(request.volume));
    const Voice voice = nextVoice_++;
    // Overwrites the number of the sound that used this channel before, so its old handle can no
    // longer stop or change the new one.
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void MixerAudioBackend::Stop(Voice voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channelVoice_[static_cast<size_t>(channel)] = 0;
    }
}

bool MixerAudioBackend::IsPlaying(Voice voice) const {
    const int channel = ChannelOf(voice);
    // A sound that ends by itself leaves its number in the table, so the mixer has to be asked as
    // well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

}  // namespace rs
