#pragma once

namespace rs {

// The size of the game's picture in pixels and the pointer's visibility. Without a window the size
// is a fixed 1280x720 (settable), so layout and projections behave the same headless.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() {
        return height_ > 0 ? static_cast<float>(width_) / static_cast<float>(height_) : 1.0f;
    }
    static void SetSize(int width, int height);

    static bool fullScreen() { return fullScreen_; }
    static void SetFullScreenFlag(bool on) { fullScreen_ = on; }

    static bool cursorVisible() { return cursorVisible_; }
    // Applied to the window at once when there is one.
    static void SetCursorVisible(bool visible);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline bool fullScreen_ = false;
    static inline bool cursorVisible_ = true;
};

}  // namespace rs
