#pragma once

#include <string>

#include "platform/runtime/Fields.h"

namespace rs {

// A move from one state (clip) to another. It is taken when its trigger is set (the trigger is
// then used up), when its flag has the given value, or, with atEnd, when a non-looping clip has
// played to its end. An empty `from` means any state.
struct AnimatorTransition {
    RS_RECORD(AnimatorTransition)
    std::string from;
    std::string to;
    std::string trigger;
    std::string flag;
    bool flagValue = true;
    bool atEnd = false;
    RS_FIELDS(RS_F(from), RS_F(to), RS_F(trigger), RS_F(flag), RS_F(flagValue), RS_F(atEnd))
};

}  // namespace rs
