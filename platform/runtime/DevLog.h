#pragma once

#include <spdlog/spdlog.h>

namespace rs {

// The developer log: diagnostics only, never shown to the player.
spdlog::logger& DevLog();

}  // namespace rs
