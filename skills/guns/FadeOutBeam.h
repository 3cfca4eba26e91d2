#pragma once

#include "platform/runtime/Component.h"

// A shot's beam that narrows to nothing over its fade each time it is enabled; the object stays.
class FadeOutBeam : public rs::Component {
    RS_COMPONENT(FadeOutBeam, rs::Component)
public:
    float fadeDuration = 0.5f;  // seconds
    float startingWidth = 0.5f;
    RS_FIELDS(RS_F(fadeDuration), RS_F(startingWidth))

protected:
    void OnEnable() override;

private:
    rs::Routine Fade();
};
