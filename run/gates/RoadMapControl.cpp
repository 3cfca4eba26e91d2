/*
 * Writes and reads the fill of the progress picture; without a picture, writing does nothing and
 * reading gives 0.
 */
#include "run/gates/RoadMapControl.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(RoadMapControl);

void RoadMapControl::SetFill(float share) {
    if (rs::UiImage* bar = Slider.get()) {
        bar->fillAmount = std::clamp(share, 0.0f, 1.0f);
    }
}

void RoadMapControl::ShowWave(int currentWave) {
    // Wave 8 gives 8 / 17.2, about 0.47.
    SetFill(std::min(static_cast<float>(currentWave) / kWavesAcross, 1.0f));
}

float RoadMapControl::Fill() const {
    const rs::UiImage* bar = Slider.get();
    return bar ? bar->fillAmount : 0;
}
