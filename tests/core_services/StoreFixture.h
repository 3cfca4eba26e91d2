#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/services/Wallet.h"
#include "platform/data/Preferences.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Paths.h"
#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace core_test {

// A save directory of its own for each test, removed afterwards.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir = std::filesystem::path(rs_test::BinaryDir()) / "core-services-tmp" /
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

    // Runs body in a child process with a connection of its own to the save file: the parent's
    // is closed first, as an SQLite connection must not cross a fork.
    test_support::ChildOutcome InChild(const std::function<std::string()>& body) {
        rs::Paths::SetSaveDir(dir / "idle");
        rs::SaveStore::Default();
        rs::Preferences::Default();
        Wallet::Default();
        rs::Paths::SetSaveDir(dir / "save");
        return test_support::RunInChild(body);
    }

    std::filesystem::path dir;
};

}  // namespace core_test
