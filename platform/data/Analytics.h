#pragma once

#include <filesystem>
#include <string_view>

namespace rs {

// The game's analytics events: each is an event name with at most one named text parameter,
// appended as one JSON line {"time", "name", "parameter", "value"} (the device's local time) to
// analytics.log in the save directory. An event without a parameter has empty parameter and value.
class Analytics {
public:
    // False, with a developer-log line, when the line cannot be written.
    static bool LogEvent(std::string_view name);
    static bool LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

    static std::filesystem::path LogPath();
};

}  // namespace rs
