#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "platform/runtime/DevLog.h"

namespace rs::test {

// Collects the developer-log lines written while it lives, each as "level message" (or as the
// message alone), down to the debug level.
class DevLogLines {
public:
    explicit DevLogLines(bool withLevel = false)
        : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)), level_(DevLog().level()) {
        sink_->set_pattern(withLevel ? "%l %v" : "%v");
        DevLog().sinks().push_back(sink_);
        DevLog().set_level(spdlog::level::debug);
    }
    ~DevLogLines() {
        DevLog().set_level(level_);
        std::erase(DevLog().sinks(), sink_);
    }
    DevLogLines(const DevLogLines&) = delete;
    DevLogLines& operator=(const DevLogLines&) = delete;

    std::vector<std::string> lines() const {
        std::vector<std::string> lines = sink_->last_formatted();
        for (std::string& line : lines) {
            line.erase(line.find_last_not_of("\r\n") + 1);
        }
        return lines;
    }
    // How many lines hold text.
    int Count(const std::string& text) const {
        const std::vector<std::string> all = lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
    spdlog::level::level_enum level_;
};

}  // namespace rs::test
