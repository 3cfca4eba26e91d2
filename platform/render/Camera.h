#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ray.h"

namespace rs {

enum class CameraClearFlags : int { SolidColor = 0, Depth = 1, Nothing = 2 };

// A view into the scene. It looks along its transform's +Z with +Y up and +X to the right.
// Screen points are pixels from the bottom-left corner of the screen; their z is the distance
// in front of the camera along its forward axis.
class Camera : public Component {
    RS_COMPONENT(Camera, Component)
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    int cullingMask = -1;  // bit n set: objects on layer n are drawn
    float depth = 0.0f;    // cameras draw in ascending depth
    // Drawn inside the interface pass instead of before it, right after the canvases whose sorting
    // order is at most canvasOrder: those lie behind its picture and the canvases above cover it.
    bool amongCanvases = false;
    int canvasOrder = 0;
    RS_FIELDS(RS_F(orthographic), RS_F(fieldOfView), RS_F(orthographicSize), RS_F(nearClipPlane),
              RS_F(farClipPlane), RS_F(clearFlags), RS_F(backgroundColor), RS_F(cullingMask), RS_F(depth),
              RS_F(amongCanvases), RS_F(canvasOrder))

    // The camera tagged "MainCamera", else the first enabled camera; nullptr when there is none.
    static Camera* main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras();
    // Enabled cameras drawn among the canvases, by canvasOrder (then depth).
    static std::vector<Camera*> camerasAmongCanvases();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // z is the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rs
