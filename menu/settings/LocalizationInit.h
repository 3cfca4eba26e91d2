#pragma once

#include "platform/runtime/Component.h"

// Makes sure the localisation terms are read when the menu comes up. No translations are
// downloaded on the desktop, so there is nothing further to apply.
class LocalizationInit : public rs::Component {
    RS_COMPONENT(LocalizationInit, rs::Component)
public:
    RS_FIELDS()

protected:
    void Start() override;
};
