#pragma once

#include <string>

namespace rs {

struct WindowSettings {
    std::string title = "Ravelstorm";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool fullScreen = false;
    bool vsync = true;
    bool hidden = false;  // no visible window (screenshots, benchmarks)
};

}  // namespace rs
