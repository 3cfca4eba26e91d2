#pragma once

#include "platform/runtime/Component.h"

// Marks where combination effects appear; carries nothing.
class CombileFxRoot : public rs::Component {
    RS_COMPONENT(CombileFxRoot, rs::Component)
};
