/*
 * Keeps a bar over its bound unit, sized to the unit's hit points. Bind activates the object and
 * LateUpdate follows the unit; once the unit is gone, the object deactivates itself and Free
 * reports it ready for another Bind.
 */
#include "progression/ui/UIUnitOverlay.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIUnitOverlay);

void UIUnitOverlay::Awake() {
    TakeParts();
}

// Copies made while hidden have not woken yet when they are first bound.
void UIUnitOverlay::TakeParts() {
    // The parts are taken only once, because LateUpdate shrinks sizeDelta and a second reading
    // could take a shortened bar for the full width.
    if (thisObj) {
        return;
    }
    thisObj = gameObject();
    rectT = GetComponent<rs::RectTransform>();
    image = GetComponent<rs::UiImage>();
    if (rectT) {
        fullSize = rectT->sizeDelta;
    }
}

void UIUnitOverlay::Bind(Corvex::Unit* target) {
    TakeParts();
    unit = target;
    thisObj->SetActive(true);
}

void UIUnitOverlay::LateUpdate() {
    if (!unit) {
        thisObj->SetActive(false);
        return;
    }
    // A pooled unit waiting for its next hand-out shows no bar.
    const bool hurt = unit->hitPoint < unit->hitPointFull && unit->gameObject()->activeInHierarchy();
    if (image) {
        // Only the image is switched, so the object stays active and keeps following the unit.
        image->SetEnabled(hurt);
    }
    const rs::Camera* camera = rs::Camera::main();
    if (!camera || !rectT) {
        return;
    }
    const glm::vec3 screen =
        camera->WorldToScreenPoint(unit->transform()->position() + glm::vec3(0, kHeightOffset, 0));
    const float factor = UIMainControl::GetScaleFactor();
    transform()->SetLocalPosition({screen.x * factor, screen.y * factor, 0});
    const float fraction =
        unit->hitPointFull > 0 ? std::max(0.0f, unit->hitPoint / unit->hitPointFull) : 0.0f;
    // 30 of 120 hit points give a quarter of the width.
    rectT->sizeDelta = {fraction * fullSize.x, fullSize.y};
}

}  // namespace Corvex_UI
