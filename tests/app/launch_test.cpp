#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "support/TestPaths.h"

namespace {

// A save folder of its own under the build tree, removed afterwards.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveDir_ = std::filesystem::path(rs_test::BinaryDir()) / "launch-test-tmp" /
                   (std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir_);
        std::filesystem::create_directories(saveDir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }

    // Runs the game headless for one frame with the extra options; true when it exited with 0.
    bool Launch(const std::string& options) const {
        const std::string command = std::string("'") + RS_GAME_BINARY +
                                    "' --headless --frames 1 --save-dir '" + saveDir_.string() + "' " +
                                    options + " > /dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    // The seeds the launches wrote to the developer log, with how each was chosen.
    std::vector<std::pair<std::string, std::string>> LoggedSeeds() const {
        std::ifstream file(saveDir_ / "dev.log");
        const std::regex seedLine(R"(random seed (\d+) \((.+)\))");
        std::vector<std::pair<std::string, std::string>> seeds;
        std::string line;
        while (std::getline(file, line)) {
            std::smatch match;
            if (std::regex_search(line, match, seedLine)) {
                seeds.emplace_back(match[1], match[2]);
            }
        }
        return seeds;
    }

    std::filesystem::path saveDir_;
};

TEST_F(LaunchTest, TwoLaunchesWithoutASeedLogDifferentClockSeeds) {
    ASSERT_TRUE(Launch(""));
    ASSERT_TRUE(Launch(""));
    const auto seeds = LoggedSeeds();
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0].second, "from the clock");
    EXPECT_EQ(seeds[1].second, "from the clock");
    EXPECT_NE(seeds[0].first, seeds[1].first);
}

TEST_F(LaunchTest, AGivenSeedIsLoggedAsItStands) {
    ASSERT_TRUE(Launch("--seed 4294967297"));
    const auto seeds = LoggedSeeds();
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0], std::make_pair(std::string("4294967297"), std::string("--seed")));
}

}  // namespace
