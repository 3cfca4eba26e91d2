#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "platform/data/Analytics.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Paths.h"
#include "support/Unwritable.h"

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = rs::Paths::saveDir();
        rs::Paths::SetSaveDir(dir.path() / "save");
        rs::DateTime::SetClock([] { return rs::DateTime(2026, 7, 4, 9, 30, 15); });
    }
    void TearDown() override {
        rs::DateTime::ResetClock();
        rs::Paths::SetSaveDir(saved_);
    }
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(rs::Analytics::LogPath());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    TempDir dir;

private:
    std::filesystem::path saved_;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineAppendedInTheSaveDirectory) {
    EXPECT_EQ(rs::Analytics::LogPath(), dir.path() / "save" / "analytics.log");
    ASSERT_TRUE(rs::Analytics::LogEvent("LevelPlay", "LevelPlayParam", "LevelPlay: 3"));
    ASSERT_TRUE(rs::Analytics::LogEvent("Home_open"));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"time", rs::DateTime(2026, 7, 4, 9, 30, 15).ToIso()},
                                        {"name", "LevelPlay"},
                                        {"parameter", "LevelPlayParam"},
                                        {"value", "LevelPlay: 3"}}));
    EXPECT_EQ(lines[1]["name"], "Home_open");
    EXPECT_EQ(lines[1]["parameter"], "");
    EXPECT_EQ(lines[1]["value"], "");
}

TEST_F(AnalyticsTest, AValueWithLineBreaksAndQuotesStaysOnItsLine) {
    ASSERT_TRUE(rs::Analytics::LogEvent("PlayGame", "NomalMode", "two\nlines \"quoted\""));
    ASSERT_TRUE(rs::Analytics::LogEvent("Victory"));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["value"], "two\nlines \"quoted\"");
}

TEST_F(AnalyticsTest, AnUnwritableSaveDirectoryIsReportedNotTakenAsWritten) {
    std::filesystem::create_directories(dir.path() / "save");
    test_support::Unwritable locked(dir.path() / "save");
    if (!locked.ok()) {
        GTEST_SKIP() << "the folder cannot be made unwritable here";
    }
    EXPECT_FALSE(rs::Analytics::LogEvent("Victory"));
}

}  // namespace
