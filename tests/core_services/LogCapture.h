/*
 * Hooks a ring-buffer sink into the developer log on construction and takes it out on destruction,
 * so a test can search the messages logged in between.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "platform/runtime/DevLog.h"

namespace core_test {

// Collects the developer-log lines written while it lives.
class LogCapture {
public:
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)) {
        // Keeps the bare message, without time or level.
        sink_->set_pattern("%v");
        rs::DevLog().sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = rs::DevLog().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Matches within one line at a time; the sink holds the latest 256 lines, so older ones are no
    // longer found.
    bool Contains(const std::string& text) const {
        for (const std::string& line : sink_->last_formatted()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace core_test
