/*
 * Turns each damage event into a jump in alpha, which Update drains every frame and shows only
 * above the floor alphaMin.
 */
#include "progression/ui/UIPlayerHitEffect.h"

#include <algorithm>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIPlayerHitEffect);

void UIPlayerHitEffect::Awake() {
    sprite = GetComponent<rs::UiImage>();
}

void UIPlayerHitEffect::OnEnable() {
    Corvex::Arx::onPlayerDamagedE.Add(this, [this](float damage) { Hit(damage); });
}

void UIPlayerHitEffect::OnDisable() {
    Corvex::Arx::onPlayerDamagedE.Remove(this);
}

void UIPlayerHitEffect::Hit(float damage) {
    // Counting from the floor makes a hit show however far alpha has drained: alpha -2, floor -0.1
    // and damage 0.3 give 0.2.
    alpha = std::min(std::max(alphaMin, alpha) + std::clamp(damage, kMinFlash, kMaxFlash), 1.0f);
    Corvex::Arx::CameraShake(std::min(damage, kMaxShake));
}

void UIPlayerHitEffect::Update() {
    alpha -= rs::Time::deltaTime() * fadeRate;
    if (alpha > alphaMin && sprite) {
        sprite->color.a = alpha;
    }
    const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    if (visibleWhenDamaged && tank && tank->hitPointFull > 0) {
        // At 30 of 100 hit points the floor is 0.6.
        alphaMin = kDamagedCeiling - tank->hitPoint / tank->hitPointFull;
    }
}

}  // namespace Corvex_UI
