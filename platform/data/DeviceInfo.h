#pragma once

#include <string>

namespace rs {

// Facts about the machine the game runs on.
class DeviceInfo {
public:
    // The machine's host name, or "Player" when it has none.
    static std::string DeviceName();
    // The user-interface culture as "ll-CC" (from LC_ALL, LC_MESSAGES or LANG; "en-US" when unset or
    // C/POSIX).
    static std::string UICulture();
    static std::string AppVersion();
    // Desktops cannot vibrate: the request is only written to the developer log.
    static void Vibrate();
};

}  // namespace rs
