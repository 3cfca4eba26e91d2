/*
 * Builds one shared logger that starts with a coloured stderr sink, and adds or replaces a
 * rotating file sink on request. The file sink is also remembered in a slot, so a later call can
 * find it among the logger's sinks.
 */
#include "platform/runtime/DevLog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace rs {

namespace {
std::shared_ptr<spdlog::sinks::sink>& FileSinkSlot() {
    static std::shared_ptr<spdlog::sinks::sink> sink;
    return sink;
}
}  // namespace

spdlog::logger& DevLog() {
    // spdlog throws if a logger name is registered twice, so "dev" is created only once, on first
    // use.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_mt("dev");
        created->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return created;
    }();
    return *logger;
}

void DevLogToFile(const std::filesystem::path& dir) {
    constexpr size_t kFileBytes = 1024 * 1024;
    constexpr size_t kKeptFiles = 3;
    spdlog::logger& logger = DevLog();
    auto& sinks = logger.sinks();
    // The old sink goes before the new file is opened, so after a failed open the warning below
    // reaches stderr alone.
    if (FileSinkSlot()) {
        std::erase(sinks, FileSinkSlot());
        FileSinkSlot().reset();
    }
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((dir / "dev.log").string(),
                                                                           kFileBytes, kKeptFiles);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        sinks.push_back(sink);
        FileSinkSlot() = sink;
        // Lines reach the file at once, so a crash does not lose the ones that led to it.
        logger.flush_on(spdlog::level::trace);
    } catch (const spdlog::spdlog_ex& error) {
        logger.warn("developer log: cannot write to {}: {}", dir.string(), error.what());
    }
}

}  // namespace rs
