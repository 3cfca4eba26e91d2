#pragma once

#include "platform/runtime/Component.h"

// Initialises the rewarded-video service when the menu comes up. Videos are only asked whether
// one is ready elsewhere; this component's other operations do nothing.
class MyAdControl : public rs::Component {
    RS_COMPONENT(MyAdControl, rs::Component)
public:
    void CompleteVipChestAds(bool /*completed*/) {}

protected:
    void Start() override;
};
