/*
 * Simulates a burst of particles and draws each as a tinted quad. Play fills the list, Update
 * moves and ages its entries and drops the expired ones, and BuildMesh derives size and opacity
 * from age alone.
 */
#include "platform/ui/UiParticles.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteAtlas.h"

namespace rs {

RS_REGISTER_COMPONENT(UiParticles);

void UiParticles::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void UiParticles::Play() {
    // The sprite is looked up here, so a changed name shows from the next burst.
    picture_ = sprite.empty() ? nullptr : SpriteAtlas::Find(sprite);
    particles_.clear();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float halfSpread = glm::radians(std::clamp(spread, 0.0f, 360.0f)) * 0.5f;
    for (int i = 0; i < count; ++i) {
        // Angle zero is straight up, as sine feeds x and cosine y. A spread of 90 gives angles
        // from -45 to 45 degrees.
        const float angle = (unit(draws_) * 2 - 1) * halfSpread;
        const float pace = glm::mix(speed.x, speed.y, unit(draws_));
        particles_.push_back({glm::vec2(0.0f), glm::vec2(std::sin(angle), std::cos(angle)) * pace, 0.0f});
    }
}

void UiParticles::Update() {
    const float step = Time::deltaTime();
    for (Particle& particle : particles_) {
        particle.velocity.y += gravity * step;
        particle.offset += particle.velocity * step;
        particle.age += step;
    }
    std::erase_if(particles_, [this](const Particle& particle) { return particle.age >= lifetime; });
}

std::shared_ptr<UiTexture> UiParticles::mainTexture() const {
    return picture_ && picture_->texture ? picture_->texture : UiTexture::White();
}

void UiParticles::BuildMesh(UiMesh& mesh) const {
    const RectTransform* rect = rectTransform();
    // Also keeps the division by lifetime below from meeting zero.
    if (rect == nullptr || lifetime <= 0) {
        return;
    }
    const UiRect box = rect->rect();
    const glm::vec4 tint = DrawColor();
    const glm::vec2 uvMin = picture_ ? picture_->Uv({0, 0}) : glm::vec2(0, 1);
    const glm::vec2 uvMax = picture_ ? picture_->Uv({1, 1}) : glm::vec2(1, 0);
    for (const Particle& particle : particles_) {
        const float life = std::clamp(particle.age / lifetime, 0.0f, 1.0f);
        // With endScale 0.3, a copy halfway through its life has scale 0.65, so it reaches 0.325
        // of the box to either side.
        const glm::vec2 half = box.size * (glm::mix(1.0f, endScale, life) * 0.5f);
        const glm::vec2 centre = box.center() + particle.offset;
        mesh.AddQuad(centre - half, centre + half, uvMin, uvMax, tint * glm::vec4(1, 1, 1, 1 - life));
    }
}

}  // namespace rs
