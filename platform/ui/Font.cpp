/*
 * Opens the interface font through SDL_ttf, measures text and blends it into the CPU pixels of a
 * texture. Fonts come only from Get, which keeps one per size; the engine is started when the
 * first is built. If the engine or the file is unavailable, a font still answers with estimated
 * metrics.
 */
#include "platform/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/DevLog.h"
#include "platform/ui/UiTexture.h"
#include "platform/ui/Utf8.h"

namespace rs {

namespace {

// The static runs the start-up once and remembers the outcome, so a failure is logged a single
// time and not tried again.
bool EnsureTtf() {
    static const bool ready = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            DevLog().warn("ui: font engine unavailable: {}", TTF_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace

Font::Font(int pixelSize) : pixelSize_(std::max(1, pixelSize)) {
    if (EnsureTtf()) {
        font_ = TTF_OpenFont(kDefaultPath, pixelSize_);
        if (!font_) {
            DevLog().warn("ui: cannot open font {}: {}", kDefaultPath, TTF_GetError());
        }
    }
    // The fallback factors stand in for the real metrics: at size 20 the line height is 23.4
    // rounded up to 24 and the ascent 18.6 rounded up to 19.
    lineHeight_ = font_ ? TTF_FontLineSkip(font_) : static_cast<int>(std::ceil(pixelSize_ * 1.17f));
    ascent_ = font_ ? TTF_FontAscent(font_) : static_cast<int>(std::ceil(pixelSize_ * 0.93f));
}

// Cached fonts live until static destruction, when the engine may already have been shut down;
// closing a font after that is not allowed.
Font::~Font() {
    if (font_ && TTF_WasInit() != 0) {
        TTF_CloseFont(font_);
    }
}

Font& Font::Get(int pixelSize) {
    static std::map<int, std::unique_ptr<Font>> cache;
    // Sizes outside 1 to 512 share the font at the limit, so asking for 600 returns one whose
    // pixelSize() is 512.
    const int size = std::clamp(pixelSize, 1, 512);
    auto& slot = cache[size];
    if (!slot) {
        slot.reset(new Font(size));
    }
    return *slot;
}

int Font::Measure(std::string_view utf8) const {
    if (utf8.empty()) {
        return 0;
    }
    if (!font_) {
        // Counts code points, not bytes, so accented letters are not measured double. Three
        // characters at size 15 give 24.75, rounded up to 25.
        return static_cast<int>(std::ceil(Utf8::CodepointCount(utf8) * pixelSize_ * 0.55f));
    }
    int width = 0;
    int height = 0;
    const std::string text(utf8);
    TTF_SizeUTF8(font_, text.c_str(), &width, &height);
    return width;
}

void Font::Draw(UiTexture& target, std::string_view utf8, int x, int y, const glm::vec4& color) const {
    if (!font_ || utf8.empty()) {
        return;
    }
    const std::string text(utf8);
    // Rendered in white because only the alpha is used, as glyph coverage; the wanted colour comes
    // in during the blend. The conversion below puts that alpha in the top eight bits.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) {
        return;
    }
    SDL_LockSurface(argb);
    std::vector<uint8_t>& pixels = target.pixels();
    const glm::vec4 c = glm::clamp(color, glm::vec4(0.0f), glm::vec4(1.0f));
    for (int row = 0; row < argb->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target.height()) {
            continue;
        }
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(row) * argb->pitch);
        for (int col = 0; col < argb->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= target.width()) {
                continue;
            }
            const float coverage = static_cast<float>(src[col] >> 24) / 255.0f * c.a;
            if (coverage <= 0) {
                continue;
            }
            uint8_t* dst = &pixels[(static_cast<size_t>(ty) * target.width() + tx) * 4];
            // Straight-alpha "over" blend.
            const float dstA = dst[3] / 255.0f;
            // Dividing by the resulting alpha keeps edges from darkening: half coverage on a
            // transparent pixel stores the full text colour with alpha 0.5.
            const float outA = coverage + dstA * (1 - coverage);
            for (int k = 0; k < 3; ++k) {
                const float s = c[k];
                const float d = dst[k] / 255.0f;
                const float v = outA > 0 ? (s * coverage + d * dstA * (1 - coverage)) / outA : 0.0f;
                dst[k] = static_cast<uint8_t>(std::lround(v * 255.0f));
            }
            dst[3] = static_cast<uint8_t>(std::lround(outA * 255.0f));
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

}  // namespace rs
