#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "AtlasCanvas.h"

// One sprite to draw into the atlas: its size, nine-slice border (left, bottom, right, top) and
// painter (given the canvas and the sprite's top-left corner).
struct IconSpec {
    std::string name;
    int width;
    int height;
    glm::vec4 border{0.0f};
    std::function<void(AtlasCanvas&, int x, int y)> paint;
};

// Every sprite of the interface atlas.
std::vector<IconSpec> AllIcons();
