#pragma once

#include <string>

#include "platform/runtime/Component.h"

// Zero-padded counters for the shop's timers and numbered texts.
class IntToString : public rs::Component {
    RS_COMPONENT(IntToString, rs::Component)
public:
    RS_FIELDS()

    // Width 5 pads 0..9999 to five digits, width 3 pads 0..99 to three, width 1 is the plain
    // number; other values of those widths stay plain and any other width gives "".
    static std::string ConvertIntToString(int value, int width);
};
