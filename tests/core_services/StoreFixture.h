#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/Paths.h"

namespace core_test {

// A save directory of its own for each test, removed afterwards.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir = std::filesystem::path(RS_TEST_BINARY_DIR) / "core-services-tmp" /
              (std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        rs::Paths::SetSaveDir(dir / "save");
        std::filesystem::create_directories(dir / "save");
    }
    void TearDown() override {
        rs::Paths::SetSaveDir(dir.parent_path() / "unused");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path dir;
};

}  // namespace core_test
