/*
 * Loads images into GL textures once per path and hands out their names, which stay owned by the
 * cache. Get answers from the map or falls through to Load, which decodes, converts and flips the
 * image before Create uploads it. The white and soft dot textures are built in memory on first
 * request. All of it needs a current GL context, the destructor included.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL2/SDL_image.h>

#include "platform/render/DriverAllocationScope.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

TextureCache::~TextureCache() {
    for (const auto& [path, texture] : textures_) {
        glDeleteTextures(1, &texture);
    }
    // Paths that failed to load hold the white texture's name, so it may already be deleted by the
    // loop; GL ignores such names, and 0 as well.
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &softDot_);
}

GLuint TextureCache::Create(int width, int height, const unsigned char* rgba, bool repeat) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    DriverAllocationScope::Run([&] {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        glGenerateMipmap(GL_TEXTURE_2D);
    });
    // This filter samples the mipmap levels, so the texture would be incomplete without the
    // glGenerateMipmap call above.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

GLuint TextureCache::white() {
    if (!white_) {
        const unsigned char pixel[4] = {255, 255, 255, 255};
        white_ = Create(1, 1, pixel, true);
    }
    return white_;
}

GLuint TextureCache::softDot() {
    if (!softDot_) {
        constexpr int kSize = 32;
        std::vector<unsigned char> pixels(kSize * kSize * 4, 255);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Maps the pixel's centre to -1..1: x = 0 gives -0.96875 and x = 31 gives 0.96875,
                // so the dot is symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Only alpha varies; the colour stays white. At x = y = 15 the distance is about
                // 0.044, the falloff 0.956 and the alpha 249; corners lie beyond distance 1 and
                // clamp to 0.
                pixels[static_cast<size_t>((y * kSize + x) * 4 + 3)] =
                    static_cast<unsigned char>(std::lround(255.0f * std::sqrt(falloff)));
            }
        }
        softDot_ = Create(kSize, kSize, pixels.data(), false);
    }
    return softDot_;
}

GLuint TextureCache::Get(const std::string& path) {
    if (path.empty()) {
        return white();
    }
    const auto found = textures_.find(path);
    if (found != textures_.end()) {
        return found->second;
    }
    const GLuint texture = Load(path);
    // A failed load is stored too, as white, so the file is not tried again.
    textures_[path] = texture;
    return texture;
}

GLuint TextureCache::Load(const std::string& path) {
    std::filesystem::path file(path);
    if (file.is_relative()) {
        file = Paths::dataDir() / file;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        DevLog().warn("texture {} not loaded: {}", file.string(), IMG_GetError());
        return white();
    }
    // This packed format puts red in the lowest byte, which on little-endian machines gives the R,
    // G, B, A byte order Create uploads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        return white();
    }
    // Images store the top row first; texture coordinates start at the bottom.
    std::vector<unsigned char> pixels(static_cast<size_t>(rgba->w * rgba->h * 4));
    const auto* source = static_cast<const unsigned char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one because pitch may include padding. With a height of 4, row 0
        // lands in row 3.
        std::copy_n(source + static_cast<ptrdiff_t>(y) * rgba->pitch, rgba->w * 4,
                    pixels.data() + static_cast<ptrdiff_t>(rgba->h - 1 - y) * rgba->w * 4);
    }
    const GLuint texture = Create(rgba->w, rgba->h, pixels.data(), true);
    SDL_FreeSurface(rgba);
    return texture;
}

}  // namespace rs
