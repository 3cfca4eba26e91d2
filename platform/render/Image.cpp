/*
 * Reads single pixels from a bottom-up RGBA picture and saves it as a PNG through SDL_image,
 * turning the rows over on the way.
 */
#include "platform/render/Image.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace rs {

glm::ivec4 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return glm::ivec4(0);
    }
    // Four bytes per pixel: at width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Image::SavePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "no picture to save";
        return false;
    }
    // PNG rows run top to bottom.
    std::vector<uint8_t> flipped(rgba.size());
    const size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(rgba.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    flipped.data() + static_cast<size_t>(y) * row);
    }
    // The surface uses flipped's memory without copying it, so flipped has to outlive the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        flipped.data(), width, height, 32, static_cast<int>(row), SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace rs
