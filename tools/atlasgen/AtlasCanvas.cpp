/*
 * Paints anti-aliased shapes and text into an RGBA byte buffer and writes it out as a PNG. Shape
 * functions give a pixel's distance to an outline, FillShape turns that into coverage, and Blend
 * composites the result; Glyphs feeds Blend from a rendered text surface instead. Later calls
 * therefore paint over earlier ones.
 */
#include "AtlasCanvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

AtlasCanvas::AtlasCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

void AtlasCanvas::Blend(int x, int y, const glm::vec4& color) {
    // Pixels outside the canvas are dropped here, so callers may pass shapes or text that overhang
    // its edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || color.a <= 0) {
        return;
    }
    uint8_t* d = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const float da = d[3] / 255.0f;
    // The colour is weighted by alpha and divided by the result's alpha, so it stays straight.
    // White at 0.5 over opaque black gives alpha 1 and 128 per channel; over an empty pixel it
    // stays pure white at alpha 0.5.
    const float oa = color.a + da * (1 - color.a);
    for (int k = 0; k < 3; ++k) {
        const float v = oa > 0 ? (color[k] * color.a + d[k] / 255.0f * da * (1 - color.a)) / oa : 0;
        d[k] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
    d[3] = static_cast<uint8_t>(std::lround(oa * 255));
}

void AtlasCanvas::FillShape(int x0, int y0, int w, int h, const std::function<float(glm::vec2)>& distance,
                            const glm::vec4& color) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // Sampling at the pixel centre gives a one-pixel soft edge: distance -0.5 is full
            // coverage, 0 is half and 0.5 is none.
            const float d = distance({x + 0.5f, y + 0.5f});
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0) {
                Blend(x, y, {glm::vec3(color), color.a * coverage});
            }
        }
    }
}

bool AtlasCanvas::Glyphs(const std::string& utf8, float cx, float cy, int size, const glm::vec4& color,
                         bool bold) {
    const char* path = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                            : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    TTF_Font* font = TTF_OpenFont(path, size);
    if (!font) {
        return false;
    }
    // The text is rendered white because only its alpha is used, as coverage for the caller's
    // colour. SDL_ttf must already be initialised.
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_CloseFont(font);
    if (!text) {
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(text);
    const int left = static_cast<int>(std::lround(cx - argb->w / 2.0f));
    const int top = static_cast<int>(std::lround(cy - argb->h / 2.0f));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Pitch counts bytes and may exceed w * 4, so rows are stepped on a byte pointer before
        // the cast.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            // In ARGB8888 the top byte of each value is the alpha.
            Blend(left + x, top + y, {glm::vec3(color), color.a * (row[x] >> 24) / 255.0f});
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool AtlasCanvas::SavePng(const std::string& path) const {
    // The surface borrows the canvas memory, so freeing it leaves pixels_ intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

namespace Shape {

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius) {
    // The half size includes the rounding: with half 28 and radius 8, a point 28 to the right
    // gives q = (8, -20) and distance 0.
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Diamond(glm::vec2 p, glm::vec2 c, glm::vec2 half) {
    const glm::vec2 q = glm::abs(p - c) / half;
    // Exact along the sides when both halves are equal; otherwise an approximation with a slightly
    // softer edge.
    return (q.x + q.y - 1) * std::min(half.x, half.y) / std::sqrt(2.0f);
}

float Star(glm::vec2 p, glm::vec2 c, float outer, float inner, int points) {
    const glm::vec2 d = p - c;
    // The angle is zero straight up, since y grows downwards. The double fmod below also brings
    // negative angles into one sector, where the edge runs from outer at a = 0 to inner at a = 0.5
    // and back.
    const float angle = std::atan2(d.x, -d.y);
    const float sector = 6.28318530718f / points;
    const float a = std::fmod(std::fmod(angle, sector) + sector, sector) / sector;
    const float edge = inner + (outer - inner) * std::abs(1 - 2 * a);
    return glm::length(d) - edge;
}

float Ring(glm::vec2 p, glm::vec2 c, float r, float thickness) {
    // The band is centred on r: radius 60 and thickness 4 cover 58 to 62.
    return std::abs(glm::length(p - c) - r) - thickness / 2;
}

}  // namespace Shape
