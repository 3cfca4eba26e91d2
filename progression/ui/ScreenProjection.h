#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace rs {
class Camera;
}

namespace Corvex_UI {

// Screen points of world positions as the main camera sees them, for the overlays that place
// hundreds of texts and bars a frame: the camera's matrices are taken once while its pose and
// the frame stay the same.
class ScreenProjection {
public:
    // Pixels from the bottom-left corner, z 0; (0, 0, 0) without a camera.
    static glm::vec3 MainCameraScreenPoint(const glm::vec3& world);

private:
    struct Cache {
        const rs::Camera* camera = nullptr;
        uint64_t poseVersion = 0;
        uint64_t frame = UINT64_MAX;
        glm::mat4 viewProjection{1.0f};
        glm::vec2 pixels{0.0f};
    };
    static Cache& Current();
};

}  // namespace Corvex_UI
