#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace rs {
class BlurEffect;
class Camera;
}  // namespace rs

namespace Corvex {

// The camera rig of a battle scene: follows the player tank from a fixed offset, optionally inside
// a rectangle of the ground plane, pulls the camera back as the tank speeds up, and fades a
// full-screen blur for the in-run menus. The scene's instance gives others the main camera.
class CameraControl : public rs::Component {
    RS_COMPONENT(CameraControl, rs::Component)
public:
    static constexpr float kBlurOnSize = 2.0f;
    static constexpr float kFadeRate = 4.0f;  // a fade lasts 0.25 s of real time

    rs::Transform* thisT = nullptr;
    rs::GameObject* thisObj = nullptr;
    static inline rs::Ref<CameraControl> instance;
    rs::Ref<rs::Camera> cam;
    rs::Transform* camT = nullptr;
    rs::Ref<rs::BlurEffect> blurEffect;
    float trackSpeed = 10;
    glm::vec3 posOffset{0.0f};
    bool enableLimit = false;
    float minPosX = -30;
    float minPosZ = -30;
    float maxPosX = 30;
    float maxPosZ = 30;
    bool enableDynamicZoom = true;
    float zoomNormalizeFactor = 3;
    float zoomSpeed = 2;
    float defaultZoom = 0;
    float defaultZoomOrtho = 0;
    float shakeMultiplier = 0.5f;
    float camShakeMagnitude = 0;
    bool showGizmo = true;
    RS_FIELDS(RS_F(trackSpeed), RS_F(posOffset), RS_F(enableLimit), RS_F(minPosX), RS_F(minPosZ),
              RS_F(maxPosX), RS_F(maxPosZ), RS_F(enableDynamicZoom), RS_F(zoomNormalizeFactor),
              RS_F(zoomSpeed), RS_F(defaultZoom), RS_F(defaultZoomOrtho), RS_F(shakeMultiplier),
              RS_F(camShakeMagnitude), RS_F(showGizmo))

    static CameraControl* GetInstance() { return instance.get(); }
    // The rig's camera, or none in a scene without a rig.
    static rs::Camera* GetMainCamera();
    static void TurnBlurOn();
    static void TurnBlurOff();
    static void FadeBlur(rs::BlurEffect* effect, float startValue, float targetValue);

    // A shake request is only remembered: the view never moves.
    void CameraShake(float magnitude);
    void Shake() {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    glm::vec3 FollowTarget(const glm::vec3& tankPosition) const;
    void EaseZoom(float distanceTarget, float sizeTarget, float dt);
    rs::Routine FadeBlurRoutine(rs::Ref<rs::BlurEffect> effect, float startValue, float targetValue);
};

}  // namespace Corvex
