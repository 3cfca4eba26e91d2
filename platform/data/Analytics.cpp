/*
 * Appends analytics events to a log file in the save directory, opening and closing the file for
 * each event.
 */
#include "platform/data/Analytics.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/DateTime.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

std::filesystem::path Analytics::LogPath() {
    return Paths::saveDir() / "analytics.log";
}

bool Analytics::LogEvent(std::string_view name) {
    return LogEvent(name, {}, {});
}

bool Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    // nlohmann::json keeps object keys sorted, so the written order is name, parameter, time,
    // value.
    const nlohmann::json line = {{"time", DateTime::Now().ToIso()},
                                 {"name", std::string(name)},
                                 {"parameter", std::string(parameter)},
                                 {"value", std::string(value)}};
    // Escaped JSON never holds a raw line break, so one event stays one line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // The error is not looked at, because a missing directory makes the open below fail and that
    // is reported.
    std::error_code ignored;
    std::filesystem::create_directories(Paths::saveDir(), ignored);
    std::ofstream out(LogPath(), std::ios::binary | std::ios::app);
    out << text;
    // Flushing pushes the buffered text out, so a failed write shows up here; a failed open has
    // already set the same error state.
    if (!out.flush()) {
        DevLog().warn("analytics event {} could not be written to {}", name, LogPath().string());
        return false;
    }
    return true;
}

}  // namespace rs
