/*
 * Draws floating numbers from a small pool of text objects. While enabled, it receives overlay
 * requests; each takes a free text, or the oldest once the pool is full, and restarts it at the
 * requested point. The frame update ages the visible texts, moves and fades them, and deactivates
 * those whose time is up. An inactive object is what marks a pool entry as free, so nothing else
 * should toggle these objects.
 */
#include "app/sandbox/SandboxNumbers.h"

#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/RectTransform.h"

RS_REGISTER_COMPONENT(SandboxNumbers);

namespace {

constexpr glm::vec2 kNumberSize{120, 40};
constexpr int kBaseFontSize = 22;

}  // namespace

void SandboxNumbers::OnEnable() {
    Corvex::TextOverlay::onTextOverlayE.Add(this,
                                            [this](const Corvex::TextOverlay& request) { Show(request); });
}

void SandboxNumbers::OnDisable() {
    Corvex::TextOverlay::onTextOverlayE.Remove(this);
}

// Prefers an inactive text, then reuses the one with the greatest age if maxShown entries exist,
// and creates a new one otherwise. The caller must reset the entry, which may still hold an
// unfinished number.
rs::Text* SandboxNumbers::FreeText() {
    for (Number& number : numbers_) {
        if (number.text && !number.text->gameObject()->activeSelf()) {
            return number.text.get();
        }
    }
    if (static_cast<int>(numbers_.size()) >= maxShown) {
        Number* oldest = &numbers_.front();
        for (Number& number : numbers_) {
            // The strict comparison keeps the earlier entry when ages are equal.
            oldest = number.age > oldest->age ? &number : oldest;
        }
        return oldest->text.get();
    }
    rs::GameObject* object = rs::GameObject::Create("Number", transform());
    object->AddComponent<rs::RectTransform>()->Place({0, 0}, {0, 0}, kNumberSize);
    rs::Text* text = object->AddComponent<rs::Text>();
    text->alignment = rs::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    numbers_.push_back({text});
    return text;
}

void SandboxNumbers::Show(const Corvex::TextOverlay& request) {
    ++shown;
    rs::Text* text = FreeText();
    if (!text) {
        return;
    }
    // FreeText hands back just the text, so its entry is found again by pointer to set the origin,
    // colour and age.
    for (Number& number : numbers_) {
        if (number.text.get() == text) {
            number.origin = request.pos;
            number.colour = request.useColor ? request.color : glm::vec4(1, 1, 1, 1);
            number.age = 0;
            text->text = request.msg;
            // The cast drops the fraction: a scale of 1.25 gives 27.5, shown at size 27.
            text->fontSize = static_cast<int>(kBaseFontSize * request.scale);
            text->gameObject()->SetActive(true);
            // Placed at once, so a reused text does not appear at its old position until the next
            // update.
            Place(number);
        }
    }
}

void SandboxNumbers::Place(Number& number) const {
    const rs::Camera* camera = rs::Camera::main();
    if (!camera) {
        return;
    }
    const float progress = number.age / lifetime;
    // The rise is applied in the world before projection, so the number stays over its point when
    // the camera moves. With the default settings, an age of 0.4 gives a progress of 0.5, a lift
    // of 0.75 units and half the requested alpha.
    const glm::vec3 screen = camera->WorldToScreenPoint(number.origin + glm::vec3(0, rise * progress, 0));
    number.text->GetComponent<rs::RectTransform>()->SetAnchoredPosition({screen.x, screen.y});
    glm::vec4 colour = number.colour;
    colour.a *= 1 - progress;
    number.text->color = colour;
}

void SandboxNumbers::Update() {
    for (Number& number : numbers_) {
        if (!number.text || !number.text->gameObject()->activeSelf()) {
            continue;
        }
        number.age += rs::Time::deltaTime();
        // Expiry is tested before placing, which keeps progress below 1 and the alpha from turning
        // negative.
        if (number.age >= lifetime) {
            number.text->gameObject()->SetActive(false);
        } else {
            Place(number);
        }
    }
}
