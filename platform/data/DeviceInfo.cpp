/*
 * Reports facts about the host from gethostname, the locale variables and RS_VERSION, with a fixed
 * answer where the system gives none.
 */
#include "platform/data/DeviceInfo.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string_view>

#include "platform/runtime/DevLog.h"

namespace rs {

namespace {

// Cuts the encoding and modifier, then swaps underscores for hyphens: "de_DE.UTF-8@euro" becomes
// "de-DE".
std::string CultureFromLocaleName(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en-US";
    }
    std::string culture(name);
    for (char& c : culture) {
        if (c == '_') {
            c = '-';
        }
    }
    return culture;
}

}  // namespace

std::string DeviceInfo::DeviceName() {
    // The last byte is not offered to gethostname and stays zero, so a name cut short is still
    // terminated.
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "Player";
    }
    return name;
}

std::string DeviceInfo::UICulture() {
    // The first variable that is set and not empty decides, even if it says "C".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
            return CultureFromLocaleName(value);
        }
    }
    return "en-US";
}

std::string DeviceInfo::AppVersion() {
    return RS_VERSION;
}

void DeviceInfo::Vibrate() {
    static bool told = false;
    if (!told) {
        DevLog().info("vibrate: this device has no vibration (further requests are logged at debug level)");
        told = true;
    } else {
        DevLog().debug("vibrate");
    }
}

}  // namespace rs
