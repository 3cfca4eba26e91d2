#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace rs {

// An RGBA picture read back from the screen; row 0 is the bottom row, as screen points count.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // Colour at pixel (x, y) from the bottom-left, components 0..255; black outside.
    glm::ivec4 Pixel(int x, int y) const;
    // Writes a PNG; on failure returns false with the reason in error.
    bool SavePng(const std::string& path, std::string& error) const;
};

}  // namespace rs
