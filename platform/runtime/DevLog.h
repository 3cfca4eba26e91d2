#pragma once

#include <filesystem>

#include <spdlog/spdlog.h>

namespace rs {

// The developer log: diagnostics only, never shown to the player.
spdlog::logger& DevLog();

// Also writes the developer log to dev.log in dir (kept to a few small rotated files). A later
// call moves the file to the new directory.
void DevLogToFile(const std::filesystem::path& dir);

}  // namespace rs
