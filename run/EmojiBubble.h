#pragma once

#include <string>

#include "run/EtagEmoji.h"

// The avatar's speech bubble of the run interface (UiPlayerEmoji). It installs itself in
// Corvex::HookSlot<EmojiBubble>; without one nothing is shown.
class EmojiBubble {
public:
    virtual ~EmojiBubble() = default;
    virtual void ShowEmojiString(EtagEmoji /*face*/, const std::string& /*text*/) {}
};
