/*
 * Points the game's save path at a fresh temporary directory for the lifetime of one object, then
 * puts the previous path back and deletes the directory.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/runtime/Paths.h"

namespace bench_support {

// A save directory of the benchmark's own, removed afterwards; each one starts from an empty store.
class ScratchSaveDir {
public:
    // The process id keeps parallel runs apart and the counter separates objects within one
    // process; clearing first drops leftovers from an earlier process with the same id.
    explicit ScratchSaveDir(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() /
               ("rs-bench-" + name + "-" + std::to_string(getpid()) + "-" + std::to_string(++runs_))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        previous_ = rs::Paths::saveDir();
        rs::Paths::SetSaveDir(dir_);
    }
    ~ScratchSaveDir() {
        rs::Paths::SetSaveDir(previous_);
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters because an
        // exception leaving a destructor ends the program.
        std::filesystem::remove_all(dir_, ec);
    }
    // A copy would delete the directory while the other object still used it.
    ScratchSaveDir(const ScratchSaveDir&) = delete;
    ScratchSaveDir& operator=(const ScratchSaveDir&) = delete;

private:
    static inline int runs_ = 0;
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

}  // namespace bench_support
