/*
 * Projects world points to screen pixels through the main camera's view-projection matrix. One
 * static cache serves every caller and is refilled when the camera, its pose version or the frame
 * number differs, so later calls in the same frame only do the multiplication.
 */
#include "progression/ui/ScreenProjection.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"

namespace Corvex_UI {

namespace {

constexpr float kSmallestW = 1e-7f;

}  // namespace

ScreenProjection::Cache& ScreenProjection::Current() {
    static Cache cache;
    return cache;
}

glm::vec3 ScreenProjection::MainCameraScreenPoint(const glm::vec3& world) {
    const rs::Camera* camera = rs::Camera::main();
    if (!camera) {
        return glm::vec3(0.0f);
    }
    Cache& cache = Current();
    const uint64_t pose = camera->transform()->poseVersion();
    const uint64_t frame = rs::Time::frameCount();
    if (cache.camera != camera || cache.poseVersion != pose || cache.frame != frame) {
        cache.camera = camera;
        cache.poseVersion = pose;
        cache.frame = frame;
        cache.viewProjection = camera->viewProjectionMatrix();
        cache.pixels = {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
    }
    const glm::vec4 clip = cache.viewProjection * glm::vec4(world, 1.0f);
    // A w near zero, for a point in the camera's own plane, is replaced to avoid dividing by zero.
    // A clearly negative w is kept.
    const float w = std::abs(clip.w) > kSmallestW ? clip.w : kSmallestW;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Maps -1..1 to 0..size: at a width of 1920, an ndc.x of 0.5 gives 0.75 * 1920 = 1440.
    return {(ndc.x * 0.5f + 0.5f) * cache.pixels.x, (ndc.y * 0.5f + 0.5f) * cache.pixels.y, 0};
}

}  // namespace Corvex_UI
