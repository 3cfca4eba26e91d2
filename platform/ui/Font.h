#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

struct _TTF_Font;

namespace rs {

class UiTexture;

// The interface font at one pixel size. Without the font file, widths are estimated so that
// layout still works (nothing is drawn then).
class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The shared font of the given pixel size (at least 1).
    static Font& Get(int pixelSize);

    int pixelSize() const { return pixelSize_; }
    int lineHeight() const { return lineHeight_; }
    int ascent() const { return ascent_; }
    bool loaded() const { return font_ != nullptr; }
    // Width in pixels of UTF-8 text on one line.
    int Measure(std::string_view utf8) const;
    // Blends UTF-8 text in the given colour into the texture with its top-left corner at (x, y).
    void Draw(UiTexture& target, std::string_view utf8, int x, int y, const glm::vec4& color) const;

private:
    explicit Font(int pixelSize);

    int pixelSize_;
    int lineHeight_;
    int ascent_;
    _TTF_Font* font_ = nullptr;
};

}  // namespace rs
