#pragma once

#include <vector>

#include "IconSet.h"

// The menu's pictures: chapter pictures, avatars, bottom-bar tab icons, chapter card frames and
// reward frames, the lock and the loading picture. Drawn from a fixed seed, so every run of the
// generator paints the same pixels.
void AddMenuIcons(std::vector<IconSpec>& icons);
