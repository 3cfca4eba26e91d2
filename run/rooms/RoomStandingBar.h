#pragma once

namespace rs {
class UiImage;
}

// The bar a room's pedestal or stall fills while the tank stands on it; the picture is optional.
class RoomStandingBar {
public:
    static constexpr float kFillPerSecond = 0.7f;  // of game time, so a bar fills in about 1.43 s

    // Empties the bar, tints it white and shows or hides it.
    void Reset(rs::UiImage* picture, bool shown);
    // Adds one frame of game time; true once the bar was already full at the frame's start.
    bool Advance(rs::UiImage* picture, float deltaTime);
    float fill() const { return fill_; }

private:
    float fill_ = 0;
};
