#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

// The campaign progress bar of the run's HUD; the wave director sets its fill.
class RoadMapControl : public rs::Component {
    RS_COMPONENT(RoadMapControl, rs::Component)
public:
    rs::Ref<rs::UiImage> Slider;  // a filled picture, 0 to 1
    std::vector<rs::Ref<rs::UiImage>> ListImageStage;
    RS_FIELDS(RS_F(Slider), RS_F(ListImageStage))
};
