#pragma once

#include <string>

#include <glm/glm.hpp>

namespace rs {
class GameObject;
}

namespace Corvex_UI {

// Makes more interface entries from an authored one.
class UI {
public:
    // A copy under the source's parent, named after name (the source's own when empty), at the
    // source's local position plus offset, at scale 1.
    static rs::GameObject* Clone(const rs::GameObject* source, const std::string& name = "",
                                 const glm::vec3& offset = glm::vec3(0.0f));
};

}  // namespace Corvex_UI
