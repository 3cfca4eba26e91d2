/*
 * Finds the image once in Awake, then rewrites its red, green and blue every Update from one
 * shared wave.
 */
#include "skills/avatar/OscillateImageColor.h"

#include <cmath>
#include <numbers>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(OscillateImageColor);

void OscillateImageColor::Awake() {
    sprite = GetComponent<rs::UiImage>();
}

void OscillateImageColor::Update() {
    rs::UiImage* image = sprite.get();
    if (image == nullptr) {
        return;
    }
    // The absolute sine runs from 0 to 1 and back freq times a second: at 5, it peaks at 0.1 s and
    // is back to 0 at 0.2 s.
    const float s =
        static_cast<float>(std::abs(std::sin(freq * rs::Time::timeAsDouble() * std::numbers::pi)));
    image->color.r = minR + s * (maxR - minR);
    image->color.g = minG + s * (maxG - minG);
    image->color.b = minB + s * (maxB - minB);
}
