/*
 * Looks up the tank and camera once in Start, then each frame projects the tank's world position
 * to the screen and moves the element there.
 */
#include "run/tank/UiFollowTest.h"

#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/window/Screen.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(UiFollowTest);

void UiFollowTest::Start() {
    rectTransform = GetComponent<rs::RectTransform>();
    if (const InGameControler* run = InGameControler::Instance.get()) {
        target = run->MainCharacter ? run->MainCharacter->transform() : nullptr;
        camera = run->Maincamera;
    }
}

void UiFollowTest::Update() {
    if (!target) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    const rs::Camera* view = camera.get();
    rs::RectTransform* rect = rectTransform.get();
    if (view == nullptr || rect == nullptr) {
        return;
    }
    const glm::vec3 screen = view->WorldToScreenPoint(target->position());
    // Taking off half the screen size moves the origin to the centre: at 1920 by 1080, a point at
    // (960, 540) becomes (0, 0).
    const glm::vec2 halfScreen(rs::Screen::width() * 0.5f, rs::Screen::height() * 0.5f);
    rect->SetAnchoredPosition(glm::vec2(screen) - halfScreen);
}
