/*
 * Holds the data and save directories in function-local statics, each filled on first use and
 * replaced by its setter. The getters return references to those statics, so a later set shows
 * through a reference already held.
 */
#include "platform/runtime/Paths.h"

#include <cstdlib>

namespace rs {

namespace {
std::filesystem::path& DataDirSlot() {
    static std::filesystem::path dir = RS_SOURCE_DATA_DIR;
    return dir;
}
std::filesystem::path& SaveDirSlot() {
    static std::filesystem::path dir = Paths::DefaultSaveDir();
    return dir;
}
}  // namespace

const std::filesystem::path& Paths::dataDir() {
    return DataDirSlot();
}
const std::filesystem::path& Paths::saveDir() {
    return SaveDirSlot();
}
void Paths::SetDataDir(const std::filesystem::path& dir) {
    DataDirSlot() = dir;
}
void Paths::SetSaveDir(const std::filesystem::path& dir) {
    SaveDirSlot() = dir;
}

std::filesystem::path Paths::DefaultSaveDir() {
    // A variable set to an empty string counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "ravelstorm";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "ravelstorm";
    }
    // Relative to wherever the process runs at the time of the call.
    return std::filesystem::current_path() / "ravelstorm-save";
}

}  // namespace rs
