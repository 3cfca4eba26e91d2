/*
 * Keeps interface images as RGBA bytes in CPU memory: blank, read from a file or one shared white
 * pixel. Setting a size clears the pixels and raises the version; code that writes through
 * pixels() later has to call MarkChanged itself.
 */
#include "platform/ui/UiTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/runtime/DevLog.h"

namespace rs {

UiTexture::UiTexture(int width, int height) {
    Resize(width, height);
}

void UiTexture::Resize(int width, int height) {
    // Sizes below 1 become 1, so the buffer is never empty: 0x5 gives 1x5 and 20 zero bytes.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    MarkChanged();
}

std::shared_ptr<UiTexture> UiTexture::Load(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        DevLog().warn("ui: cannot read image {}: {}", path.string(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        return nullptr;
    }
    auto texture = std::make_shared<UiTexture>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch may include padding after each
    // row, while pixels_ has none.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(texture->pixels_.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

const std::shared_ptr<UiTexture>& UiTexture::White() {
    static const std::shared_ptr<UiTexture> white = [] {
        auto texture = std::make_shared<UiTexture>(1, 1);
        std::fill(texture->pixels().begin(), texture->pixels().end(), uint8_t{255});
        return texture;
    }();
    return white;
}

}  // namespace rs
