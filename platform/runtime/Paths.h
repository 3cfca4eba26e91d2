#pragma once

#include <filesystem>
#include <string>

namespace rs {

// Where authored data is read from and where saves are written.
class Paths {
public:
    static const std::filesystem::path& dataDir();
    static const std::filesystem::path& saveDir();
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetSaveDir(const std::filesystem::path& dir);
    // $XDG_DATA_HOME/ravelstorm, else ~/.local/share/ravelstorm.
    static std::filesystem::path DefaultSaveDir();
};

}  // namespace rs
