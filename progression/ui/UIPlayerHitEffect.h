#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

namespace Corvex_UI {

// A full-screen tint that flashes when the tank is hit and shakes the camera; it can stay faintly
// on while the tank's hit points are low.
class UIPlayerHitEffect : public rs::Component {
    RS_COMPONENT(UIPlayerHitEffect, rs::Component)
public:
    static constexpr float kMinFlash = 0.005f;
    static constexpr float kMaxFlash = 0.5f;
    static constexpr float kMaxShake = 0.65f;
    static constexpr float kDamagedCeiling = 0.9f;

    rs::Ref<rs::UiImage> sprite;
    float alpha = 0;
    float alphaMin = -0.1f;
    bool visibleWhenDamaged = false;
    float fadeRate = 1.5f;
    RS_FIELDS(RS_F(alpha), RS_F(alphaMin), RS_F(visibleWhenDamaged), RS_F(fadeRate))

    void Hit(float damage);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace Corvex_UI
