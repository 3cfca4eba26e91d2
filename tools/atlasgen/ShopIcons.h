#pragma once

#include <vector>

#include "IconSet.h"

// The cash shop's pictures: the chests of the chest cards and the reveal (single and five-packs),
// the reveal's glow and burst, and the deal tiles' frames.
void AddShopIcons(std::vector<IconSpec>& icons);
