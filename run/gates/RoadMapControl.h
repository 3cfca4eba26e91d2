#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

// The campaign progress bar of the run's HUD; the wave director sets its fill.
class RoadMapControl : public rs::Component {
    RS_COMPONENT(RoadMapControl, rs::Component)
public:
    // The wave count the bar spans; a little past the last wave, so the bar fills only at the end.
    static constexpr float kWavesAcross = 17.2f;

    rs::Ref<rs::UiImage> Slider;  // a filled picture, 0 to 1
    std::vector<rs::Ref<rs::UiImage>> ListImageStage;
    RS_FIELDS(RS_F(Slider), RS_F(ListImageStage))

    // Fills the bar to the given share, kept within 0 to 1.
    void SetFill(float share);
    // Fills the bar for the wave the run stands on: the smaller of wave / kWavesAcross and 1.
    void ShowWave(int currentWave);
    float Fill() const;
};
