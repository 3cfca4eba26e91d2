#pragma once

#include <string>

#include "platform/runtime/Fields.h"

namespace Corvex {

// A unit's animation clip as the battle needs it: its name and length; an empty name is no clip.
class AnimClip {
    RS_RECORD(AnimClip)
public:
    std::string name;
    float length = 0;
    RS_FIELDS(RS_F(name), RS_F(length))

    bool IsSet() const { return !name.empty(); }
};

}  // namespace Corvex
