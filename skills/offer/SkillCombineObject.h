#pragma once

#include "platform/runtime/Component.h"

// Marks a combination's object on a template; carries nothing.
class SkillCombineObject : public rs::Component {
    RS_COMPONENT(SkillCombineObject, rs::Component)
};
