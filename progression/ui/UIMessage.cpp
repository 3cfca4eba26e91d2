/*
 * Shows short text lines by cloning a hidden template and giving each clone its own LineLife
 * routine. Display forwards to the shared instance, where _Display slides the older lines up,
 * fills in the new one and appends it to msgTList, oldest first. LineLife later takes its line out
 * of that list and destroys it. Slides and zooms use unscaled time, so they keep moving while the
 * game is stopped.
 */
#include "progression/ui/UIMessage.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ui/UI.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIMessage);

namespace {

constexpr float kZoomScale = 1.1f;
constexpr float kZoomIn = 0.1f;
constexpr float kZoomHold = 0.2f;  // game time, so a stopped game holds the zoom
constexpr float kZoomBack = 0.2f;
constexpr float kStay = 1.25f;
constexpr float kFade = 0.5f;
constexpr float kShrinkScale = 0.5f;
constexpr float kRemoveAfter = 0.75f;

rs::CanvasGroup* GroupOf(rs::GameObject* object) {
    rs::CanvasGroup* group = object->GetComponent<rs::CanvasGroup>();
    return group ? group : object->AddComponent<rs::CanvasGroup>();
}

}  // namespace

void UIMessage::Awake() {
    instance = this;
    thisObj = gameObject();
    canvasGroup = GroupOf(gameObject());
    if (rs::RectTransform* rect = GetComponent<rs::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

void UIMessage::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UIMessage::Start() {
    TakeTemplate();
}

void UIMessage::TakeTemplate() {
    // Start and _Display both call this, since a message may arrive before Start. The flag makes
    // the place, scale and colour get read once; with no msgObj it stays unset, so a later call
    // can still succeed.
    if (templateTaken_ || !msgObj) {
        return;
    }
    templateTaken_ = true;
    msgTPosition = msgObj->transform()->localPosition();
    msgTScale = msgObj->transform()->localScale();
    msgObj->SetActive(false);
    rs::CanvasGroup* group = GroupOf(msgObj.get());
    group->alpha = 1;
    // Set on the template before any clone is made, so that the lines take no pointer input from
    // the interface beneath them.
    group->interactable = false;
    group->blocksRaycasts = false;
    if (const rs::Text* text = msgObj->GetComponent<rs::Text>()) {
        defaultColor = text->color;
    }
}

void UIMessage::Display(const std::string& text, const glm::vec4& color) {
    if (instance) {
        instance->_Display(text, color);
    }
}

void UIMessage::_Display(const std::string& text, glm::vec4 color) {
    if (!msgObj) {
        return;
    }
    TakeTemplate();
    if (color == glm::vec4(0.0f)) {
        color = defaultColor;
    }
    const size_t count = msgTList.size();
    for (size_t i = 0; i < count; ++i) {
        // The targets are counted from the template's place, not from where a line is now, so a
        // slide that is still under way does not shift the result. With two older lines, the first
        // rises to 40 and the second to 20, leaving 0 for the new one.
        const float rise = static_cast<float>(count - i) * kLineSpacing;
        StartRoutine(TweenPosition(msgTList[i], kSlideDuration, msgTPosition + glm::vec3(0, rise, 0)));
    }
    rs::GameObject* line = UI::Clone(msgObj.get(), "message" + std::to_string(msgCounter));
    line->transform()->SetLocalPosition(msgTPosition);
    line->transform()->SetLocalScale(msgTScale);
    if (rs::RectTransform* rect = line->GetComponent<rs::RectTransform>()) {
        rect->sizeDelta = glm::vec2(0.0f);
    }
    if (rs::Text* label = line->GetComponent<rs::Text>()) {
        label->color = color;
        label->text = text;
    }
    // The template was switched off in TakeTemplate, so the clone is switched on here, once its
    // place, colour and text are set.
    line->SetActive(true);
    msgTList.emplace_back(line);
    StartRoutine(LineLife(line));
    msgCounter += 1;
}

rs::Routine UIMessage::LineLife(rs::Ref<rs::GameObject> line) {
    if (enableZoom) {
        co_await TweenScale(line, kZoomIn, glm::vec3(kZoomScale));
        co_await rs::WaitForSeconds{kZoomHold};
        // Started without being awaited, so the zoom back runs inside the stay time and does not
        // lengthen it.
        StartRoutine(TweenScale(line, kZoomBack, glm::vec3(1.0f)));
    }
    co_await UIMainControl::WaitForRealSeconds(kStay);
    if (!line) {
        co_return;
    }
    if (fadeOut) {
        UIMainControl::FadeOut(GroupOf(line.get()), kFade, nullptr);
    }
    if (scaleDown) {
        StartRoutine(TweenScale(line, kFade, glm::vec3(kShrinkScale)));
    }
    // Longer than kFade, so the fade and the shrink, 0.5 seconds each, are over before the line is
    // destroyed.
    co_await UIMainControl::WaitForRealSeconds(kRemoveAfter);
    std::erase_if(msgTList,
                  [&line](const rs::Ref<rs::GameObject>& entry) { return entry.get() == line.get(); });
    if (line) {
        rs::Destroy(line.get());
    }
}

rs::Routine UIMessage::TweenPosition(rs::Ref<rs::GameObject> line, float duration, glm::vec3 target) {
    if (!line) {
        co_return;
    }
    const glm::vec3 start = line->transform()->localPosition();
    float t = 0;
    while (line) {
        // The last step lands exactly on the target. A slide of 0.15 seconds with frames of 0.06
        // gives t = 0, 0.4, 0.8 and then 1.2, which snaps to the end. The loop condition tests the
        // line again after each frame, since LineLife may have destroyed it.
        if (t >= 1) {
            line->transform()->SetLocalPosition(target);
            co_return;
        }
        line->transform()->SetLocalPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        t += rs::Time::unscaledDeltaTime() / duration;
        co_await rs::NextFrame();
    }
}

rs::Routine UIMessage::TweenScale(rs::Ref<rs::GameObject> line, float duration, glm::vec3 target) {
    if (!line) {
        co_return;
    }
    const glm::vec3 start = line->transform()->localScale();
    float t = 0;
    while (line) {
        if (t >= 1) {
            line->transform()->SetLocalScale(target);
            co_return;
        }
        line->transform()->SetLocalScale(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        t += rs::Time::unscaledDeltaTime() / duration;
        co_await rs::NextFrame();
    }
}

}  // namespace Corvex_UI
