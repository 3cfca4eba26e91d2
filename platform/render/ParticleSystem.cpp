/*
 * Emits particles in timed cycles and moves them on the CPU until their lifetimes run out. Update
 * passes the game-time step to Simulate, which first ages and moves the living particles, then
 * walks the step through the cycle and emits new ones by rate and by burst. Play and Stop switch
 * emission, while particles already alive keep moving unless cleared.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"

namespace rs {

RS_REGISTER_COMPONENT(ParticleSystem);

namespace {
constexpr float kGravity = 9.81f;
}

// Consecutive seeds give each system its own sequence, repeatable when systems are created in the
// same order.
unsigned ParticleSystem::NextSeed() {
    static unsigned next = 12345;
    return next++;
}

void ParticleSystem::OnEnable() {
    ComponentList<ParticleSystem>::Add(this);
    if (playOnAwake) {
        Play();
    }
}

// Hidden effects end at once, so one handed out again from a pool starts clean instead of mid-cycle.
void ParticleSystem::OnDisable() {
    ComponentList<ParticleSystem>::Remove(this);
    Stop(true);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

// Does nothing while already playing, so a running cycle is not cut short; call Stop first to
// restart.
void ParticleSystem::Play() {
    if (!playing_) {
        cycleTime_ = 0.0f;
        rateCarry_ = 0.0f;
        playing_ = true;
        cycleStartPending_ = true;  // bursts at time 0 leave with the next step, once settings are final
    }
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

// An empty or reversed range returns low and uses up no random number: (5, 5) gives 5.
float ParticleSystem::Draw(float low, float high) {
    if (high <= low) {
        return low;
    }
    return std::uniform_real_distribution<float>(low, high)(random_);
}

glm::vec3 ParticleSystem::SampleShape(glm::vec3& direction) {
    const auto randomUnit = [this] {
        // A uniform height with a uniform angle spreads points evenly over the sphere; the max
        // keeps rounding from giving a negative root.
        const float z = Draw(-1.0f, 1.0f);
        const float a = Draw(0.0f, 2.0f * Math::kPi);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return glm::vec3(r * std::cos(a), r * std::sin(a), z);
    };
    glm::vec3 point(0.0f);
    switch (shape) {
        case ParticleShape::Sphere:
            direction = randomUnit();
            // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius,
            // which encloses an eighth of the volume.
            point = direction * shapeRadius * std::cbrt(Draw(0.0f, 1.0f));
            break;
        case ParticleShape::Hemisphere:
            direction = randomUnit();
            direction.z = std::abs(direction.z);
            point = direction * shapeRadius * std::cbrt(Draw(0.0f, 1.0f));
            break;
        case ParticleShape::Cone: {
            const float a = Draw(0.0f, 2.0f * Math::kPi);
            // The square root does the same for a disc's area: a draw of 0.25 gives half the
            // radius.
            const float r = std::sqrt(Draw(0.0f, 1.0f));
            const glm::vec2 disc(std::cos(a) * r, std::sin(a) * r);
            point = glm::vec3(disc * shapeRadius, 0.0f);
            // Directions lean outwards with distance from the axis: straight ahead at the centre,
            // the full shapeAngle at the rim. The clamp stays below 90 degrees, where the tangent
            // has no bound.
            const float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
            direction = Math::Normalize(glm::vec3(disc * spread, 1.0f));
            break;
        }
        case ParticleShape::Box:
            point = glm::vec3(Draw(-0.5f, 0.5f), Draw(-0.5f, 0.5f), Draw(-0.5f, 0.5f));
            direction = {0.0f, 0.0f, 1.0f};
            break;
    }
    return point * shapeScale + shapePosition;
}

void ParticleSystem::EmitOne() {
    // At the cap new particles are dropped; older ones are not replaced.
    if (static_cast<int>(particles_.size()) >= maxParticles) {
        return;
    }
    glm::vec3 direction(0.0f, 0.0f, 1.0f);
    const glm::vec3 local = SampleShape(direction);
    Particle p{};
    const float speed = Draw(startSpeed.x, startSpeed.y);
    if (worldSpace) {
        p.position = transform()->TransformPoint(local);
        p.velocity = transform()->TransformDirection(direction) * speed;
    } else {
        p.position = local;
        p.velocity = direction * speed;
    }
    p.size = startSize3D ? startSizeXYZ : glm::vec3(startSize);
    p.color = startColor;
    // The lower bound keeps the division by lifetime in CurrentColor valid.
    p.lifetime = std::max(1e-3f, Draw(startLifetime.x, startLifetime.y));
    p.age = 0.0f;
    particles_.push_back(p);
}

// The range excludes from and includes to, so neighbouring steps fire a burst once: at 0.5 it
// belongs to 0 to 0.5, not to 0.5 to 1.
void ParticleSystem::RunEmission(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to) {
            Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    const glm::vec3 gravity =
        worldSpace ? glm::vec3(0, -kGravity * gravityModifier, 0)
                   : transform()->InverseTransformDirection({0, -kGravity * gravityModifier, 0});
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) {
        return;
    }
    float remaining = dt;
    // Splits the step at cycle ends. With duration 5, cycleTime_ 4.9 and dt 0.3, it runs 0.1,
    // wraps, fires the bursts at time 0, then runs 0.2.
    while (remaining > 0.0f && playing_) {
        if (cycleStartPending_) {
            cycleStartPending_ = false;
            if (emissionEnabled) {
                RunEmission(-1.0f, 0.0f);
            }
        }
        const float cycleLeft = std::max(0.0f, duration - cycleTime_);
        const float step = std::min(remaining, cycleLeft);
        if (emissionEnabled) {
            // Carries the fraction over: at rate 10 and steps of 0.016 each adds 0.16, so the
            // seventh reaches 1.12, emits one and keeps 0.12.
            rateCarry_ += rateOverTime * step;
            const int whole = static_cast<int>(rateCarry_);
            rateCarry_ -= static_cast<float>(whole);
            Emit(whole);
            RunEmission(cycleTime_, cycleTime_ + step);
        }
        cycleTime_ += step;
        remaining -= step;
        if (cycleTime_ >= duration) {
            if (!looping) {
                playing_ = false;
            } else if (duration <= 0.0f) {
                // A looping cycle of no length uses up no time, so without this the loop would not
                // end.
                break;
            } else {
                cycleTime_ = 0.0f;
                cycleStartPending_ = true;
            }
        }
    }
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return worldSpace ? particle.position : transform()->TransformPoint(particle.position);
}

glm::vec4 ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!colorOverLifetime) {
        return particle.color;
    }
    const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
    return particle.color * glm::mix(lifetimeStartColor, lifetimeEndColor, t);
}

}  // namespace rs
