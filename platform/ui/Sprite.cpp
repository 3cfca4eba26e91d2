/*
 * Converts a fraction whose y grows upwards into texture coordinates whose y grows downwards,
 * hence 1 - fraction.y.
 */
#include "platform/ui/Sprite.h"

namespace rs {

glm::vec2 Sprite::Uv(const glm::vec2& fraction) const {
    if (!texture) {
        return fraction;
    }
    const glm::vec2 pixel(position.x + fraction.x * size.x, position.y + (1 - fraction.y) * size.y);
    return pixel / glm::vec2(texture->width(), texture->height());
}

}  // namespace rs
