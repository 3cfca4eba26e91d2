#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

// An RGBA picture (row 0 at the top) with anti-aliased shape drawing.
class AtlasCanvas {
public:
    AtlasCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<uint8_t>& pixels() { return pixels_; }

    // Fills every pixel whose signed distance (pixels, negative inside) is below zero.
    void FillShape(int x0, int y0, int w, int h, const std::function<float(glm::vec2)>& distance,
                   const glm::vec4& color);
    // Straight-alpha "over" blend of one pixel.
    void Blend(int x, int y, const glm::vec4& color);
    // Draws UTF-8 text centred on (cx, cy) in the given pixel size.
    bool Glyphs(const std::string& utf8, float cx, float cy, int size, const glm::vec4& color, bool bold);
    bool SavePng(const std::string& path) const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

// Signed distances of basic shapes centred on c.
namespace Shape {
float Circle(glm::vec2 p, glm::vec2 c, float r);
float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius);
float Diamond(glm::vec2 p, glm::vec2 c, glm::vec2 half);
float Star(glm::vec2 p, glm::vec2 c, float outer, float inner, int points);
float Ring(glm::vec2 p, glm::vec2 c, float r, float thickness);
}  // namespace Shape
