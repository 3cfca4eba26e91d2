/*
 * Moves the rig toward the player tank each frame and eases the zoom with the tank's speed, while
 * blur fades run as separate routines on the same component. Awake looks up the camera and the
 * blur effect and records the resting zoom, which Update then stretches by speed. Start places the
 * rig before that easing begins. The static blur calls go through the scene's instance and do
 * nothing without it or its blur effect.
 */
#include "core/framework/CameraControl.h"

#include <algorithm>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Time.h"

namespace Corvex {

RS_REGISTER_COMPONENT(CameraControl);

void CameraControl::Awake() {
    rs::Singleton::ClaimLast(instance, this);
    thisT = transform();
    thisObj = gameObject();
    cam = GetComponentInChildren<rs::Camera>(true);
    if (rs::Camera* camera = cam.get()) {
        camT = camera->transform();
        // The camera's placement in the scene replaces any authored defaultZoom and
        // defaultZoomOrtho, so the resting zoom is changed by moving the camera, not by editing
        // those fields.
        defaultZoom = camT->localPosition().z;
        defaultZoomOrtho = camera->orthographicSize;
    }
    blurEffect = GetComponentInChildren<rs::BlurEffect>(true);
    if (rs::BlurEffect* blur = blurEffect.get()) {
        blur->SetEnabled(false);
    }
}

void CameraControl::OnEnable() {
    Arx::onCameraShakeE.Add(this, &CameraControl::CameraShake);
}

void CameraControl::OnDisable() {
    Arx::onCameraShakeE.Remove(this, &CameraControl::CameraShake);
}

// The first frame places the rig on the tank at once, without the rectangle.
void CameraControl::Start() {
    const UnitPlayer* tank = GameControl::GetPlayer();
    if (trackSpeed > 0 && tank) {
        thisT->SetPosition(tank->transform()->position() + posOffset);
    }
}

glm::vec3 CameraControl::FollowTarget(const glm::vec3& tankPosition) const {
    glm::vec3 target = tankPosition + posOffset;
    if (enableLimit) {
        target.x = std::clamp(target.x, minPosX, maxPosX);
        target.z = std::clamp(target.z, minPosZ, maxPosZ);
    }
    return target;
}

void CameraControl::Update() {
    const float dt = rs::Time::deltaTime();
    rs::Camera* camera = cam.get();
    float distanceTarget = defaultZoom;
    // Without a tank the size target is the current size, so the orthographic size holds still
    // while the distance eases back to defaultZoom.
    float sizeTarget = camera ? camera->orthographicSize : defaultZoomOrtho;
    if (const UnitPlayer* tank = GameControl::GetPlayer()) {
        const glm::vec3 position = thisT->position();
        const glm::vec3 target = FollowTarget(tank->transform()->position());
        // Closes a share of the gap: trackSpeed 10 and a 0.02 s frame cover 0.2 of it. The cap at
        // 1 makes a long frame land on the target instead of overshooting.
        thisT->SetPosition(position + (target - position) * std::min(1.0f, dt * trackSpeed));
        // With a factor of 3, a velocity of 1.5 gives a stretch of 1.5, so a resting distance of
        // -10 becomes -15.
        const float stretch = 1 + tank->GetVelocity() / zoomNormalizeFactor;
        distanceTarget = defaultZoom * stretch;
        sizeTarget = defaultZoomOrtho * stretch;
    }
    if (enableDynamicZoom) {
        EaseZoom(distanceTarget, sizeTarget, dt);
    }
}

void CameraControl::EaseZoom(float distanceTarget, float sizeTarget, float dt) {
    rs::Camera* camera = cam.get();
    if (!camera || !camT) {
        return;
    }
    const float fraction = std::min(1.0f, dt * zoomSpeed);
    glm::vec3 local = camT->localPosition();
    local.z += (distanceTarget - local.z) * fraction;
    camT->SetLocalPosition(local);
    camera->orthographicSize += (sizeTarget - camera->orthographicSize) * fraction;
}

void CameraControl::CameraShake(float magnitude) {
    if (magnitude != 0) {
        camShakeMagnitude = magnitude * 0.5f;
    }
}

rs::Camera* CameraControl::GetMainCamera() {
    return instance ? instance->cam.get() : nullptr;
}

void CameraControl::TurnBlurOn() {
    if (instance && instance->blurEffect) {
        FadeBlur(instance->blurEffect.get(), 0, kBlurOnSize);
    }
}

void CameraControl::TurnBlurOff() {
    if (instance && instance->blurEffect) {
        FadeBlur(instance->blurEffect.get(), kBlurOnSize, 0);
    }
}

void CameraControl::FadeBlur(rs::BlurEffect* effect, float startValue, float targetValue) {
    if (effect && instance) {
        instance->StartRoutine(instance->FadeBlurRoutine(effect, startValue, targetValue));
    }
}

// Counts real time, so a menu that pauses the game still fades in; fades already running go on,
// and the last one to finish leaves its value.
rs::Routine CameraControl::FadeBlurRoutine(rs::Ref<rs::BlurEffect> effect, float startValue,
                                           float targetValue) {
    if (!effect) {
        co_return;
    }
    effect->SetEnabled(true);
    float t = 0;
    while (t < 1) {
        // The effect can be destroyed while the routine waits for a frame, so the reference is
        // tested again before each use.
        if (!effect) {
            co_return;
        }
        effect->blurSize = startValue + (targetValue - startValue) * t;
        t += kFadeRate * rs::Time::unscaledDeltaTime();
        co_await rs::NextFrame{};
    }
    if (!effect) {
        co_return;
    }
    // The last step can carry t past 1 without writing a size for it, so the exact target is set
    // here.
    effect->blurSize = targetValue;
    // The exact comparison works because TurnBlurOff passes a literal 0; a fade to any other size
    // leaves the effect on.
    if (targetValue == 0) {
        effect->SetEnabled(false);
    } else if (targetValue == 1) {
        effect->SetEnabled(true);
    }
}

}  // namespace Corvex
