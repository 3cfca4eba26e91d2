/*
 * Shows short-lived texts at world points, drawn from a pool that Start fills and that grows on
 * demand. While enabled, the component takes an unused text for each request, sets it up and
 * starts Float, which moves it, fades it and hands it back. Zoom runs beside Float and touches
 * only the scale. The first list entry is the template for the copies, and without it no pool is
 * built.
 */
#include "progression/ui/UITextOverlay.h"

#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "progression/ui/UI.h"
#include "progression/ui/UIMainControl.h"

namespace Corvex {

RS_REGISTER_COMPONENT(UITextOverlay);

namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopRate = 6;     // the pop takes a sixth of the life
constexpr float kSettleRate = 4;  // the settle a quarter
constexpr float kOpaqueUntil = 0.5f;

}  // namespace

void UITextOverlay::Start() {
    instance = this;
    if (textOverlayList.empty() || !textOverlayList.front()) {
        return;
    }
    const rs::Text* source = textOverlayList.front().get();
    // Colour and size are taken from the template before any request changes them, as the template
    // is itself handed out as a pool text.
    defaultColor = source->color;
    defaultFontSize = source->fontSize;
    // Turns seconds into a rate of life: a textDuration of 0.5 gives 2, so life runs from 0 to 1
    // in half a second.
    durationMultiplier = 1.0f / textDuration;
    while (static_cast<int>(textOverlayList.size()) < kPoolSize) {
        AddCopy();
    }
    for (const rs::Ref<rs::Text>& text : textOverlayList) {
        if (text) {
            Free(text.get());
        }
    }
}

void UITextOverlay::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UITextOverlay::OnEnable() {
    TextOverlay::onTextOverlayE.Add(this, [this](const TextOverlay& request) { NewTextOverlay(request); });
}

void UITextOverlay::OnDisable() {
    TextOverlay::onTextOverlayE.Remove(this);
}

void UITextOverlay::Free(rs::Text* text) {
    // Clearing the string is what returns the text to the pool; GetUnusedTextOverlay looks at
    // nothing else.
    text->text.clear();
    text->gameObject()->SetActive(false);
}

rs::Text* UITextOverlay::AddCopy() {
    const rs::Text* source = textOverlayList.front().get();
    const std::string name = "Text " + std::to_string(textOverlayList.size());
    rs::GameObject* copy = Corvex_UI::UI::Clone(source->gameObject(), name);
    rs::Text* text = copy ? copy->GetComponent<rs::Text>() : nullptr;
    if (text) {
        textOverlayList.emplace_back(text);
        Free(text);
    }
    return text;
}

rs::Text* UITextOverlay::GetUnusedTextOverlay() {
    for (const rs::Ref<rs::Text>& text : textOverlayList) {
        if (text && text->text.empty()) {
            return text.get();
        }
    }
    // With every text in use the pool grows past kPoolSize by one copy, which stays in the list
    // for later requests.
    return textOverlayList.empty() || !textOverlayList.front() ? nullptr : AddCopy();
}

glm::vec3 UITextOverlay::GetScreenPos(const glm::vec3& world) {
    const rs::Camera* camera = rs::Camera::main();
    if (!camera) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const float factor = Corvex_UI::UIMainControl::GetScaleFactor();
    return {screen.x * factor, screen.y * factor, 0};
}

void UITextOverlay::NewTextOverlay(const TextOverlay& request) {
    if (!Corvex_UI::UIMainControl::EnableTextOverlay()) {
        return;
    }
    rs::Text* text = GetUnusedTextOverlay();
    if (!text) {
        return;
    }
    text->text = request.msg;
    text->color = request.useColor ? request.color : defaultColor;
    text->fontSize = rs::Math::RoundToInt(static_cast<float>(defaultFontSize) * request.scale);
    text->transform()->SetLocalPosition(GetScreenPos(request.pos));
    text->gameObject()->SetActive(true);
    StartRoutine(Float(text, request.pos));
}

rs::Routine UITextOverlay::Float(rs::Ref<rs::Text> text, glm::vec3 world) {
    StartRoutine(Zoom(text));
    glm::vec3 offset(0.0f);
    float life = 0;
    while (life < 1) {
        if (!text) {
            co_return;
        }
        offset.y += kRiseSpeed * rs::Time::deltaTime();
        // The world point is projected again each frame, so the text keeps to it as the camera
        // moves, while the rise adds up separately in screen space.
        text->transform()->SetLocalPosition(GetScreenPos(world) + offset);
        // Opaque for the first half, then a straight fade: life 0.75 gives an alpha of 0.5.
        text->color.a = life <= kOpaqueUntil ? 1.0f : (1 - life) * 2;
        life += rs::Time::deltaTime() * durationMultiplier;
        co_await rs::NextFrame();
    }
    if (text) {
        text->fontSize = defaultFontSize;
        Free(text.get());
    }
}

rs::Routine UITextOverlay::Zoom(rs::Ref<rs::Text> text) {
    const glm::vec3 start = text->transform()->localScale();
    for (float t = 0; t < 1; t += rs::Time::deltaTime() * kPopRate * durationMultiplier) {
        text->transform()->SetLocalScale(start + (start * kPopScale - start) * t);
        co_await rs::NextFrame();
        // The text can be destroyed during the wait, so the reference is tested again before it is
        // used.
        if (!text) {
            co_return;
        }
    }
    for (float t = 0; t < 1; t += rs::Time::deltaTime() * kSettleRate * durationMultiplier) {
        text->transform()->SetLocalScale(start * kPopScale + (start - start * kPopScale) * t);
        co_await rs::NextFrame();
        if (!text) {
            co_return;
        }
    }
    // The loop stops short of t = 1, so the exact starting scale is put back; otherwise each reuse
    // would start slightly larger.
    text->transform()->SetLocalScale(start);
}

}  // namespace Corvex
