#pragma once

#include <cstddef>

class DataCheckReport;

// The data check of the arena: its panels, podium places and row templates are in place, every
// avatar and rarity frame it shows is in the atlas and every term it shows has an English text.
class ArenaCheck {
public:
    static constexpr const char* kTemplate = "Scenes/MainMenu/Arena";
    static constexpr size_t kAvatars = 24;

    static void Check(DataCheckReport& report);
};
