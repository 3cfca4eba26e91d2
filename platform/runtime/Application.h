#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Event.h"

namespace rs {

// Application-wide facts and requests: quit, focus, frame rate, version, web addresses.
class Application {
public:
    static void Quit();
    static bool quitRequested();
    static bool isFocused();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static std::string version();
    static bool isEditor() { return false; }
    static bool isHeadless();
    static void OpenURL(const std::string& url);

    // Raised with the new focus state when the window gains or loses focus.
    static inline Event<bool> focusChanged;

    // Installed by the window backend; the headless default only logs.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static void SetHeadless(bool headless);
};

}  // namespace rs
