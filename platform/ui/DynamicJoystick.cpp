/*
 * Puts a joystick under the finger that presses its area and turns the drag into a tilt of length
 * 0 to 1. A press records the pointer's id, drags and releases from other pointers are ignored,
 * and Update reports the tilt while the stick is held. Release brings back the resting layout.
 */
#include "platform/ui/DynamicJoystick.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(DynamicJoystick);

void DynamicJoystick::OnEnable() {
    // The resting place is taken once only, because the background moves with each press.
    if (RectTransform* bg = background.get(); bg && !restTaken_) {
        restPosition_ = bg->anchoredPosition();
        restTaken_ = true;
    }
    ShowStick(!hideWhenReleased);
}

// The result is always above zero, so Follow can divide by it.
float DynamicJoystick::Range() const {
    if (handleRange > 0) {
        return handleRange;
    }
    const RectTransform* bg = background.get();
    return bg && bg->size().x > 0 ? bg->size().x * 0.5f : 1.0f;
}

void DynamicJoystick::ShowStick(bool shown) {
    if (RectTransform* bg = background.get()) {
        bg->gameObject()->SetActive(shown);
    }
}

void DynamicJoystick::OnPointerDown(PointerEventData& data) {
    // A second finger does not take over a stick already in use.
    if (held()) {
        return;
    }
    RectTransform* area = GetComponent<RectTransform>();
    RectTransform* bg = background.get();
    glm::vec2 local;
    if (!area || !area->ScreenToLocal(data.position, local)) {
        return;
    }
    pointerId_ = data.pointerId;
    data.useDragThreshold = false;
    if (bg) {
        // The background's pivot goes where the finger landed.
        const glm::vec3 z(0.0f, 0.0f, bg->transform()->localPosition().z);
        bg->transform()->SetLocalPosition(glm::vec3(local, 0.0f) + z);
    }
    ShowStick(true);
    Follow(data.position);
}

void DynamicJoystick::OnDrag(PointerEventData& data) {
    if (data.pointerId == pointerId_) {
        Follow(data.position);
    }
}

void DynamicJoystick::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == pointerId_) {
        Release();
    }
}

void DynamicJoystick::Follow(const glm::vec2& screen) {
    const RectTransform* bg = background.get();
    const RectTransform* area = GetComponent<RectTransform>();
    glm::vec2 finger;
    if (!area || !area->ScreenToLocal(screen, finger)) {
        return;
    }
    // The finger is in the area's local space, so the background must be a direct child of the
    // area for the two to compare.
    const glm::vec2 centre = bg ? glm::vec2(bg->transform()->localPosition()) : glm::vec2(0.0f);
    // With the centre at (100, 50), a range of 60 and the finger at (130, 50), the tilt is (0.5,
    // 0) and the handle moves 30 units. Beyond the range the length stays at 1.
    glm::vec2 tilt = Math::ClampMagnitude((finger - centre) / Range(), 1.0f);
    if (glm::length(tilt) < deadZone) {
        tilt = glm::vec2(0.0f);
    }
    value_ = tilt;
    if (RectTransform* knob = handle.get()) {
        knob->SetAnchoredPosition(value_ * Range());
    }
}

void DynamicJoystick::Update() {
    // Raised on each update, even when the finger rests and sends no drag.
    if (held()) {
        onValueChanged.Raise(value_);
    }
}

void DynamicJoystick::Release() {
    pointerId_ = kNone;
    value_ = glm::vec2(0.0f);
    if (RectTransform* knob = handle.get()) {
        knob->SetAnchoredPosition(glm::vec2(0.0f));
    }
    if (RectTransform* bg = background.get()) {
        bg->SetAnchoredPosition(restPosition_);
    }
    ShowStick(!hideWhenReleased);
    // Update reports only while held, so listeners need this last zero to stop.
    onValueChanged.Raise(value_);
}

void DynamicJoystick::OnDisable() {
    // Disabling in the middle of a press would otherwise leave the stick tilted and its pointer
    // still recorded.
    if (held()) {
        Release();
    }
}

}  // namespace rs
