/*
 * Tracks the enabled cameras and converts points between world and screen. OnEnable and OnDisable
 * maintain the shared list that the static lookups read. A world point goes through the view and
 * projection matrices to viewport and then pixel coordinates; on the way back a pixel becomes a
 * ray through the inverted matrices, and a depth picks the point on it. Matrices are rebuilt on
 * each call, so changed fields take effect at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/window/Screen.h"

namespace rs {

RS_REGISTER_COMPONENT(Camera);

void Camera::OnEnable() {
    ComponentList<Camera>::Add(this);
}
void Camera::OnDisable() {
    ComponentList<Camera>::Remove(this);
}

Camera* Camera::main() {
    const auto& all = ComponentList<Camera>::All();
    for (Camera* camera : all) {
        if (camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return all.empty() ? nullptr : all.front();
}

std::vector<Camera*> Camera::allCameras() {
    // Sorts a copy, because main() falls back on the order of the shared list. The sort is stable,
    // so cameras of equal depth keep the order in which they were enabled.
    std::vector<Camera*> cameras = ComponentList<Camera>::All();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

std::vector<Camera*> Camera::camerasAmongCanvases() {
    std::vector<Camera*> cameras = allCameras();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->amongCanvases; });
    // The list arrives sorted by depth, and a stable sort keeps that order among equal canvasOrder
    // values.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->canvasOrder < b->canvasOrder; });
    return cameras;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return Screen::aspect();
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Scale is left out, so a scaled object does not stretch the picture.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    // The planes must not coincide, as the projection divides by their distance: near 0.3 with far
    // 0.1 gives far 0.301.
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), aspect(), nearPlane,
                                 farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // Points behind a perspective camera come out mirrored; their negative z tells them apart.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Maps -1..1 to 0..1, so a point straight ahead lands at (0.5, 0.5).
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::mat4 inverse = glm::inverse(viewProjectionMatrix());
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    // The near plane projects to -1 and the far plane to 1. Joining the two points works for both
    // projections, and the ray starts on the near plane, not at the camera.
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    // At least one pixel, so a screen of size zero does not divide by zero.
    return ViewportPointToRay({screen.x / static_cast<float>(std::max(1, pixelWidth())),
                               screen.y / static_cast<float>(std::max(1, pixelHeight())), 0.0f});
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ScreenPointToRay(screen);
    // Walk along the ray until the point lies screen.z in front of the camera.
    const glm::vec3 forward = transform()->forward();
    const float along = glm::dot(ray.direction, forward);
    const float startDepth = glm::dot(ray.origin - transform()->position(), forward);
    if (std::abs(along) < 1e-7f) {
        return ray.origin;
    }
    // From a start depth of 0.3 to screen.z = 10, 9.7 of depth remain; dividing by along turns
    // depth into distance along the ray.
    return ray.GetPoint((screen.z - startDepth) / along);
}

}  // namespace rs
