#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

// Decides how many screen pixels one canvas unit covers.
class CanvasScaler : public Component {
    RS_COMPONENT(CanvasScaler, Component)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    // Scaling with the screen either blends the width and height ratios by matchWidthOrHeight, or
    // expands: takes the smaller ratio, so the whole reference rectangle stays on screen at any aspect.
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // constant pixel size: pixels per unit
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0;  // scale with screen: 0 follows width, 1 height
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    RS_FIELDS(RS_F(uiScaleMode), RS_F(scaleFactor), RS_F(referenceResolution), RS_F(matchWidthOrHeight),
              RS_F(screenMatchMode))

    // Pixels per canvas unit on a screen of the given size.
    float ScaleFor(const glm::vec2& screenSize) const;
    // Canvas units per screen pixel as the in-run interface measures it: reference width over
    // screen width when scaling with the screen, the inverse scale factor at constant pixel size.
    float GetScaleFactor(const glm::vec2& screenSize) const;
};

}  // namespace rs
