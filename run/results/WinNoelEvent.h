#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// The seasonal event's result view: the tree points won.
class WinNoelEvent : public rs::Component {
    RS_COMPONENT(WinNoelEvent, rs::Component)
public:
    rs::Ref<rs::Text> NoelValue;
    RS_FIELDS(RS_F(NoelValue))
};
