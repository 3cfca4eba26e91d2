/*
 * Turns a request for floating text into an event: each constructor jitters the position, stores
 * the text and raises onTextOverlayE with the new object, so building a TextOverlay is the whole
 * call.
 */
#include "core/framework/TextOverlay.h"

#include "platform/runtime/Random.h"

namespace Corvex {
namespace {

glm::vec3 Scattered(const glm::vec3& position) {
    // Each axis moves by up to 0.75 either way, so x = 2 lands between 1.25 and 2.75.
    const float x = rs::Random::Range(-TextOverlay::kScatter, TextOverlay::kScatter);
    const float y = rs::Random::Range(-TextOverlay::kScatter, TextOverlay::kScatter);
    const float z = rs::Random::Range(-TextOverlay::kScatter, TextOverlay::kScatter);
    return position + glm::vec3(x, y, z);
}

}  // namespace

TextOverlay::TextOverlay(const glm::vec3& position, std::string text, float scale)
    : pos(Scattered(position)), msg(std::move(text)), scale(scale) {
    Post();
}

TextOverlay::TextOverlay(const glm::vec3& position, std::string text, const glm::vec4& colour, float scale)
    : pos(Scattered(position)), msg(std::move(text)), scale(scale), color(colour), useColor(true) {
    Post();
}

void TextOverlay::Post() {
    if (onTextOverlayE.listenerCount() > 0) {
        onTextOverlayE.Raise(*this);
    }
}

}  // namespace Corvex
