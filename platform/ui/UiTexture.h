#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace rs {

// Pixels for the interface, kept on the CPU so layout and tests need no graphics device; the
// renderer uploads them when their version changes.
class UiTexture {
public:
    UiTexture(int width, int height);
    UiTexture(const UiTexture&) = delete;
    UiTexture& operator=(const UiTexture&) = delete;

    // Reads an image file (PNG and the other formats SDL_image knows); none when unreadable.
    static std::shared_ptr<UiTexture> Load(const std::filesystem::path& path);
    // A 1x1 opaque white texture for untextured shapes.
    static const std::shared_ptr<UiTexture>& White();

    int width() const { return width_; }
    int height() const { return height_; }
    // Row 0 is the top row; each pixel is R, G, B, A bytes.
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void Resize(int width, int height);
    void MarkChanged() { ++version_; }
    uint64_t version() const { return version_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace rs
