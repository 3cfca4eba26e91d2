/*
 * Finds the image once in Awake, then swings its alpha between min and max every Update.
 */
#include "skills/avatar/UI_OscImageAlpha.h"

#include <cmath>
#include <numbers>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(UI_OscImageAlpha);

void UI_OscImageAlpha::Awake() {
    img = GetComponent<rs::UiImage>();
}

void UI_OscImageAlpha::Update() {
    rs::UiImage* image = img.get();
    if (image == nullptr) {
        return;
    }
    // At 1.5, one pulse from 0 to 1 and back lasts two thirds of a second.
    const float s =
        static_cast<float>(std::abs(std::sin(freq * rs::Time::unscaledTimeAsDouble() * std::numbers::pi)));
    color = image->color;
    // With the default bounds, s of 0.5 gives alpha 0.25.
    color.a = min + (max - min) * s;
    image->color = color;
}
