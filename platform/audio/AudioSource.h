#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/runtime/Component.h"

namespace rs {

// Plays a clip from a scene object through the current sound backend. Its volume is its own
// (the named-sound player's category and global volumes do not apply).
class AudioSource : public Component {
    RS_COMPONENT(AudioSource, Component)
public:
    std::shared_ptr<AudioClip> clip;  // set in code, copied with the source
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    float spatialBlend = 0;  // 0 fully 2D, 1 fully 3D
    RS_FIELDS(RS_F_COPY(clip), RS_F(volume), RS_F(loop), RS_F(playOnAwake), RS_F(spatialBlend))

    // Restarts the clip (the previous play of this source stops).
    void Play();
    void Stop();
    bool isPlaying() const;
    void SetVolume(float value);
    // Plays a clip once without interrupting the source's own clip.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

protected:
    void Awake() override;
    // Picks up a volume written straight into the field while playing.
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioBackend::Voice voice_ = 0;
    float appliedVolume_ = 1;
};

}  // namespace rs
