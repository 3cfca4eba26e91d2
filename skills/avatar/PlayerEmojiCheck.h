#pragma once

#include "core/services/DataCheckReport.h"

// The data check of the run HUD's avatar template: its parts and its face sprites.
class PlayerEmojiCheck {
public:
    static constexpr const char* kTemplate = "Scenes/MainGame/EmojiBubble";

    static void Check(DataCheckReport& report);
};
