#pragma once

#include "platform/runtime/Component.h"

// Authored on some effect templates; it has no behaviour of its own.
class DelayDestroy : public rs::Component {
    RS_COMPONENT(DelayDestroy, rs::Component)
};
