#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/runtime/Event.h"

namespace Corvex {

// A floating text request (damage numbers and the like); the in-run interface shows it.
class TextOverlay {
public:
    using TextOverlayHandler = void (*)(const TextOverlay&);
    static inline rs::Event<const TextOverlay&> onTextOverlayE;

    static constexpr float kScatter = 0.75f;

    TextOverlay(const glm::vec3& position, std::string text, float scale = 1);
    TextOverlay(const glm::vec3& position, std::string text, const glm::vec4& colour, float scale = 1);

    glm::vec3 pos{0.0f};
    std::string msg;
    float scale = 1;
    glm::vec4 color{1.0f};
    bool useColor = false;

private:
    void Post();
};

}  // namespace Corvex
