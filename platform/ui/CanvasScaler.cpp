/*
 * Turns a screen size into a canvas scale, either a fixed factor or one derived from a reference
 * resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(CanvasScaler);

float CanvasScaler::ScaleFor(const glm::vec2& screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    }
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
        return 1.0f;
    }
    const float widthRatio = screenSize.x / referenceResolution.x;
    const float heightRatio = screenSize.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) {
        // An 800x600 reference on 1920x1080 has ratios 2.4 and 1.8, so 1.8 is taken and the full
        // height just fits.
        return std::min(widthRatio, heightRatio);
    }
    // Blends the width and height ratios in log space so that halving one and doubling the
    // other cancel out.
    const float logWidth = std::log2(widthRatio);
    const float logHeight = std::log2(heightRatio);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios 2 and 0.5 have logarithms 1 and -1; a match of 0.5 gives 0 and so scale 1, where a
    // plain average would give 1.25.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

float CanvasScaler::GetScaleFactor(const glm::vec2& screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        return scaleFactor > 0 ? 1.0f / scaleFactor : 1.0f;
    }
    // Goes by width alone, whatever the match mode: 800 units over 1600 pixels is 0.5.
    return screenSize.x > 0 ? referenceResolution.x / screenSize.x : 1.0f;
}

}  // namespace rs
