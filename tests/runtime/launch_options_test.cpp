#include <gtest/gtest.h>

#include "platform/runtime/LaunchOptions.h"

namespace rs::test {
namespace {

TEST(LaunchOptionsTest, ParsesEveryOption) {
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(LaunchOptions::Parse(
        {"--headless", "--frames", "600", "--seed", "1", "--scene", "Main Game", "--save-dir", "/tmp/s",
         "--data-dir", "/tmp/d", "--dt", "0.02", "--screenshot", "shot.png"},
        options, error))
        << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 600u);
    EXPECT_EQ(options.seed, 1u);
    EXPECT_EQ(options.scene, "Main Game");
    EXPECT_EQ(options.saveDir, "/tmp/s");
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_FLOAT_EQ(options.dt, 0.02f);
    EXPECT_EQ(options.screenshot, "shot.png");
}

TEST(LaunchOptionsTest, RefusesUnknownOptionsAndBadValuesWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--frames"},      {"--frames", "-1"}, {"--frames", "ten"},
        {"--frames", "10x"}, {"--seed", "1.5"}, {"--dt", "0"},      {"--dt", "-0.1"},
        {"--dt", "abc"},     {"--dt", "nan"},   {"--scene"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, options, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
}  // namespace rs::test
