#pragma once

#include <random>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

enum class ParticleShape : int { Sphere = 0, Hemisphere, Cone, Box };

struct ParticleBurst {
    RS_RECORD(ParticleBurst)
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
    RS_FIELDS(RS_F(time), RS_F(count))
};

// A CPU particle emitter. It simulates on game time in its own per-frame step (so it pauses with
// the game and works headless) and is drawn as camera-facing quads. Particles draw no random
// numbers from the game's stream.
class ParticleSystem : public Component {
    RS_COMPONENT(ParticleSystem, Component)
public:
    // Main settings.
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;              // also restarts each time the object is enabled again
    glm::vec2 startLifetime{5.0f, 5.0f};  // random between x and y
    glm::vec2 startSpeed{5.0f, 5.0f};
    bool startSize3D = false;
    float startSize = 1.0f;        // used unless startSize3D
    glm::vec3 startSizeXYZ{1.0f};  // used when startSize3D (x and y size the quad)
    glm::vec4 startColor{1.0f};
    float gravityModifier = 0.0f;
    bool worldSpace = false;  // particles stay where emitted instead of moving with the object
    int maxParticles = 1000;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape of the emitter, in the object's local space.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.0f;
    float shapeAngle = 25.0f;  // cone half-angle in degrees
    glm::vec3 shapePosition{0.0f};
    glm::vec3 shapeScale{1.0f};
    // Colour over the particle's life, multiplied with its start colour.
    bool colorOverLifetime = false;
    glm::vec4 lifetimeStartColor{1.0f};
    glm::vec4 lifetimeEndColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::string texture;  // empty: a soft round dot
    RS_FIELDS(RS_F(duration), RS_F(looping), RS_F(playOnAwake), RS_F(startLifetime), RS_F(startSpeed),
              RS_F(startSize3D), RS_F(startSize), RS_F(startSizeXYZ), RS_F(startColor), RS_F(gravityModifier),
              RS_F(worldSpace), RS_F(maxParticles), RS_F(emissionEnabled), RS_F(rateOverTime), RS_F(bursts),
              RS_F(shape), RS_F(shapeRadius), RS_F(shapeAngle), RS_F(shapePosition), RS_F(shapeScale),
              RS_F(colorOverLifetime), RS_F(lifetimeStartColor), RS_F(lifetimeEndColor), RS_F(texture))

    struct Particle {
        glm::vec3 position;  // local or world, following worldSpace
        glm::vec3 velocity;
        glm::vec3 size;
        glm::vec4 color;
        float age;
        float lifetime;
    };

    // Starts (or restarts after Stop) emitting from the beginning of a cycle.
    void Play();
    // Ends emission; living particles finish their lives unless clear is asked.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void SetEmissionEnabled(bool on) { emissionEnabled = on; }
    void SetStartSize(float size) {
        startSize3D = false;
        startSize = size;
    }
    void SetStartSize(const glm::vec3& size) {
        startSize3D = true;
        startSizeXYZ = size;
    }

    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_ && emissionEnabled; }
    bool isStopped() const { return !isPlaying(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    glm::vec3 WorldPosition(const Particle& particle) const;
    glm::vec4 CurrentColor(const Particle& particle) const;
    // Advances the simulation by dt seconds (the per-frame step calls it with the game-time step).
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EmitOne();
    void RunEmission(float from, float to);
    static unsigned NextSeed();
    float Draw(float low, float high);
    glm::vec3 SampleShape(glm::vec3& direction);

    std::vector<Particle> particles_;
    std::minstd_rand random_{NextSeed()};
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool cycleStartPending_ = false;
};

}  // namespace rs
