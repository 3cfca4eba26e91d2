/*
 * Narrows a line from its starting width to zero in a per-frame routine, which OnEnable starts
 * when the object has a line renderer.
 */
#include "skills/guns/FadeOutBeam.h"

#include "platform/render/LineRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(FadeOutBeam);

void FadeOutBeam::OnEnable() {
    if (GetComponent<rs::LineRenderer>() != nullptr) {
        StartRoutine(Fade());
    }
}

rs::Routine FadeOutBeam::Fade() {
    rs::LineRenderer* line = GetComponent<rs::LineRenderer>();
    float t = 0;
    while (t < 1) {
        const float width = startingWidth * (1 - t);
        line->SetWidth(width, width);
        // A duration of zero or less steps t straight to 1, avoiding a division by zero.
        t += fadeDuration > 0 ? rs::Time::deltaTime() / fadeDuration : 1;
        co_await rs::NextFrame{};
        // Looked up again because the renderer may have gone during the wait.
        line = GetComponent<rs::LineRenderer>();
        if (line == nullptr) {
            co_return;
        }
    }
    line->SetWidth(0, 0);
}
