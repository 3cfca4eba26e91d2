#pragma once

#include <string>

#include "platform/runtime/Component.h"

// Shows a localisation term on the text beside it, in the current language, and follows a
// change of language.
class MenuTerm : public rs::Component {
    RS_COMPONENT(MenuTerm, rs::Component)
public:
    std::string Term;
    RS_FIELDS(RS_F(Term))

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
