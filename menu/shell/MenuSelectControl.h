#pragma once

#include "platform/runtime/Component.h"

// A menu selection component whose button binding does nothing.
class MenuSelectControl : public rs::Component {
    RS_COMPONENT(MenuSelectControl, rs::Component)
public:
    RS_FIELDS()

    void BtnClick(int /*index*/) {}
};
