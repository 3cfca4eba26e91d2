#include "platform/runtime/DevLog.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace rs {

spdlog::logger& DevLog() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_mt("dev");
        created->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return created;
    }();
    return *logger;
}

}  // namespace rs
