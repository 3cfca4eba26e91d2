/*
 * Turns a sound kind and a seed into a finished mono clip by adding tones and filtered noise into
 * one buffer. Each recipe in Synthesize creates its own Builder with a fixed length, draws a few
 * pitches or cutoffs from the seeded generator, layers its voices, and calls Finish last. Finish
 * scales the sum to a common peak and, for clips that do not loop, fades the end. Noise and the
 * random pitches share one generator, so the order of calls within a recipe is part of its sound.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTau = 6.28318530717958647692f;

// A tone whose frequency glides from f0 to f1, shaped by an attack and an exponential decay.
struct Voice {
    // Frequencies are in hertz, the four times in seconds, and level is a plain factor. The
    // recipes fill these by position, so reordering the fields would silently change the sounds.
    float f0, f1, start, length, attack, decay, level;
    bool square = false;
};

class Builder {
public:
    // The length is fixed here: 0.5 seconds gives 11025 samples, and voices that run past the end
    // are cut off.
    Builder(float seconds, uint32_t seed)
        : samples_(static_cast<size_t>(seconds * kSampleRate), 0.0f), rng_(seed) {}

    float Random(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    void Tone(const Voice& v) {
        float phase = 0;
        const size_t first = static_cast<size_t>(v.start * kSampleRate);
        const size_t count = static_cast<size_t>(v.length * kSampleRate);
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            const float k = t / v.length;
            // The phase is accumulated step by step because the frequency changes. Computing it as
            // frequency times time would make a glide sweep too far.
            phase += kTau * (v.f0 + (v.f1 - v.f0) * k) / kSampleRate;
            // The square wave swings between 0.6 and -0.6, which puts its effective level a little
            // below that of a full sine, about 0.71.
            const float wave = v.square ? (std::sin(phase) >= 0 ? 0.6f : -0.6f) : std::sin(phase);
            samples_[first + i] += wave * Envelope(t, v.attack, v.decay) * v.level;
        }
    }

    // Filtered noise: cutoff 0..1 from dull to bright.
    void Noise(float start, float length, float attack, float decay, float level, float cutoff) {
        std::uniform_real_distribution<float> white(-1.0f, 1.0f);
        float low = 0;
        const size_t first = static_cast<size_t>(start * kSampleRate);
        const size_t count = static_cast<size_t>(length * kSampleRate);
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            // A one-pole low-pass filter: each sample moves part of the way to a new random value.
            // A cutoff of 1 passes the noise unchanged, while 0.05 moves only 5% and leaves a dull
            // rumble.
            low += (white(rng_) - low) * cutoff;
            samples_[first + i] += low * Envelope(t, attack, decay) * level;
        }
    }

    std::vector<float> Finish(bool loop) {
        float peak = 0;
        for (const float s : samples_) {
            peak = std::max(peak, std::abs(s));
        }
        // Since the peak is brought to 0.85, voice levels matter only relative to each other
        // within a clip. A silent buffer keeps a gain of 1, which avoids dividing by zero.
        const float gain = peak > 0 ? 0.85f / peak : 1.0f;
        for (float& s : samples_) {
            s *= gain;
        }
        // A loop's ends already meet (whole cycles); a one-shot fades out so it ends without a click.
        if (loop) {
            return samples_;
        }
        // At most 220 samples, about 10 ms, and no more than a quarter of a very short clip.
        const size_t fade = std::min<size_t>(samples_.size() / 4, kSampleRate / 100);
        for (size_t i = 0; i < fade; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(fade);
            // Works backwards from the end: the last sample is multiplied by 0, and with a fade of
            // 220 the one 110 places before it by 0.5.
            samples_[samples_.size() - 1 - i] *= k;
        }
        return samples_;
    }

private:
    // The rise and the decay both start at time 0 and are multiplied. With attack 0.1 and decay
    // 0.4, at 0.05 seconds this gives 0.5 * 0.88, about 0.44. An attack of 0 starts at full level,
    // and the lower bound on decay prevents a division by zero.
    static float Envelope(float t, float attack, float decay) {
        const float rise = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
        return rise * std::exp(-t / std::max(decay, 1e-3f));
    }

    std::vector<float> samples_;
    std::mt19937 rng_;
};

}  // namespace

std::vector<float> Synthesize(SoundKind kind, uint32_t seed) {
    switch (kind) {
        case SoundKind::Tick: {
            Builder b(0.08f, seed);
            const float f = b.Random(1400, 2000);
            b.Tone({f, f * 0.8f, 0, 0.08f, 0.001f, 0.02f, 1});
            return b.Finish(false);
        }
        case SoundKind::Collect: {
            Builder b(0.4f, seed);
            const float base = b.Random(600, 800);
            for (int i = 0; i < 3; ++i) {
                // 1.26 is close to a major third, so a base of 700 gives 700, 882 and about 1111
                // Hz.
                const float f = base * std::pow(1.26f, static_cast<float>(i));
                b.Tone({f, f, 0.07f * i, 0.25f, 0.003f, 0.08f, 0.7f});
            }
            return b.Finish(false);
        }
        case SoundKind::Popup: {
            Builder b(0.25f, seed);
            const float f = b.Random(500, 700);
            b.Tone({f, f * 1.5f, 0, 0.12f, 0.005f, 0.06f, 0.8f});
            // Starts at the pitch the first tone glides up to, and 0.02 seconds before that tone
            // ends, so there is no gap.
            b.Tone({f * 1.5f, f * 1.5f, 0.1f, 0.15f, 0.005f, 0.06f, 0.6f});
            return b.Finish(false);
        }
        case SoundKind::Wrong: {
            Builder b(0.35f, seed);
            const float f = b.Random(180, 240);
            b.Tone({f, f * 0.8f, 0, 0.15f, 0.005f, 0.1f, 0.8f, true});
            // Picks up at the pitch where the first buzz stopped, after a pause of 0.01 seconds.
            b.Tone({f * 0.8f, f * 0.7f, 0.16f, 0.18f, 0.005f, 0.1f, 0.8f, true});
            return b.Finish(false);
        }
        case SoundKind::Fanfare: {
            Builder b(0.8f, seed);
            const float base = b.Random(400, 520);
            // Root, major third, fifth and octave. The last note starts at 0.3 and lasts 0.5,
            // which just fills the clip.
            const float steps[4] = {1.0f, 1.26f, 1.5f, 2.0f};
            for (int i = 0; i < 4; ++i) {
                b.Tone({base * steps[i], base * steps[i], 0.1f * i, 0.5f, 0.005f, 0.18f, 0.6f});
            }
            return b.Finish(false);
        }
        case SoundKind::Fail: {
            Builder b(0.9f, seed);
            const float base = b.Random(300, 360);
            // Falling steps, and each note also sags by 3% while it sounds.
            const float steps[3] = {1.0f, 0.84f, 0.66f};
            for (int i = 0; i < 3; ++i) {
                b.Tone({base * steps[i], base * steps[i] * 0.97f, 0.2f * i, 0.45f, 0.01f, 0.25f, 0.7f});
            }
            return b.Finish(false);
        }
        case SoundKind::Spin: {
            Builder b(0.5f, seed);
            const float f = b.Random(1000, 1300);
            for (int i = 0; i < 5; ++i) {
                // The ticks start every 0.1 seconds and last 0.05, so the clip ends in 0.05
                // seconds of silence and the beat stays even when it repeats.
                b.Tone({f, f * 0.9f, 0.1f * i, 0.05f, 0.001f, 0.015f, 0.8f});
            }
            return b.Finish(true);
        }
        case SoundKind::Whoosh: {
            Builder b(0.4f, seed);
            // Attack and decay are equal, so the swell is loudest at 0.12 seconds instead of at
            // the start.
            b.Noise(0, 0.4f, 0.12f, 0.12f, 1, b.Random(0.05f, 0.15f));
            return b.Finish(false);
        }
        case SoundKind::Shot: {
            Builder b(0.2f, seed);
            const float f = b.Random(220, 330);
            b.Tone({f, f * 0.4f, 0, 0.15f, 0.001f, 0.05f, 0.7f, true});
            b.Noise(0, 0.2f, 0.001f, 0.04f, 0.6f, 0.5f);
            return b.Finish(false);
        }
        case SoundKind::Laser: {
            Builder b(0.25f, seed);
            const float f = b.Random(1200, 1800);
            b.Tone({f, f * 0.3f, 0, 0.25f, 0.002f, 0.1f, 1, true});
            return b.Finish(false);
        }
        case SoundKind::Hit: {
            Builder b(0.15f, seed);
            b.Noise(0, 0.15f, 0.001f, 0.03f, 1, b.Random(0.2f, 0.4f));
            // This pitch is drawn after the noise has used the generator, so swapping the two
            // calls would change it.
            b.Tone({b.Random(120, 180), 80, 0, 0.1f, 0.001f, 0.03f, 0.6f});
            return b.Finish(false);
        }
        case SoundKind::Explosion: {
            Builder b(0.8f, seed);
            b.Noise(0, 0.8f, 0.002f, 0.25f, 1, b.Random(0.03f, 0.08f));
            b.Tone({90, 40, 0, 0.5f, 0.002f, 0.15f, 0.7f});
            return b.Finish(false);
        }
        case SoundKind::Engine: {
            Builder b(0.5f, seed);
            // Whole cycles of each partial so the loop repeats without a seam.
            b.Tone({60, 60, 0, 0.5f, 0, 1e6f, 0.7f, true});
            // 60 Hz completes 30 cycles in half a second and 120 Hz completes 60. No attack and a
            // huge decay hold the level constant, so the volume does not jump at the seam either.
            b.Tone({120, 120, 0, 0.5f, 0, 1e6f, 0.3f});
            b.Noise(0, 0.5f, 0, 1e6f, 0.2f, 0.05f);
            return b.Finish(true);
        }
        case SoundKind::Chime: {
            Builder b(0.6f, seed);
            const float f = b.Random(900, 1200);
            b.Tone({f, f, 0, 0.6f, 0.002f, 0.2f, 0.7f});
            // Slightly more than an octave above, and it dies away sooner than the lower tone, as
            // in a struck bell.
            b.Tone({f * 2.01f, f * 2.01f, 0, 0.6f, 0.002f, 0.12f, 0.3f});
            return b.Finish(false);
        }
        case SoundKind::Zap: {
            Builder b(0.3f, seed);
            const float f = b.Random(600, 900);
            b.Tone({f * 3, f, 0, 0.3f, 0.001f, 0.08f, 0.7f, true});
            b.Noise(0, 0.3f, 0.001f, 0.06f, 0.5f, 0.7f);
            return b.Finish(false);
        }
        case SoundKind::Hum: {
            Builder b(0.7f, seed);
            const float f = b.Random(140, 200);
            b.Tone({f, f * 1.1f, 0, 0.7f, 0.1f, 0.4f, 0.8f});
            b.Tone({f * 1.5f, f * 1.6f, 0, 0.7f, 0.1f, 0.3f, 0.4f});
            return b.Finish(false);
        }
    }
    // Reached only by a value outside the enumeration. The empty result would be written as a WAV
    // with no samples.
    return {};
}
