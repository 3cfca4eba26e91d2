#pragma once

#include "platform/runtime/Component.h"

// A buff placeholder with no behaviour.
class TestBuff : public rs::Component {
    RS_COMPONENT(TestBuff, rs::Component)
};
