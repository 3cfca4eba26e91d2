/*
 * Tracks a fill that grows with time and mirrors it, capped at 1, on a picture if there is one.
 */
#include "run/rooms/RoomStandingBar.h"

#include "platform/runtime/GameObject.h"
#include "platform/ui/UiImage.h"

void RoomStandingBar::Reset(rs::UiImage* picture, bool shown) {
    fill_ = 0;
    if (picture == nullptr) {
        return;
    }
    picture->fillAmount = 0;
    picture->color = glm::vec4(1.0f);
    picture->gameObject()->SetActive(shown);
}

bool RoomStandingBar::Advance(rs::UiImage* picture, float deltaTime) {
    // At 0.1 s a call adds 0.07, so the fifteenth reaches 1.05 and the sixteenth returns true.
    if (fill_ >= 1) {
        return true;
    }
    fill_ += kFillPerSecond * deltaTime;
    if (picture != nullptr) {
        picture->fillAmount = fill_ < 1 ? fill_ : 1;
    }
    return false;
}
