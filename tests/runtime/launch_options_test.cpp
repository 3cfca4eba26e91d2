/*
 * Checks that LaunchOptions::Parse fills in each option, refuses bad input with a one-line
 * message, and bounds the frame step. Parse returns whether it succeeded and writes the values to
 * one argument and the message to another. The frame step test passes the parsed value on to an
 * Engine tick, to prove that the clock takes it unshortened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/runtime/Engine.h"
#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/Time.h"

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
    // Covers missing values, wrong signs, fractions, trailing text and unknown names. The "nan"
    // case needs its own check, because every ordering comparison with NaN is false and a plain
    // test for dt <= 0 lets it through.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--frames"},      {"--frames", "-1"}, {"--frames", "ten"},
        {"--frames", "10x"}, {"--seed", "1.5"}, {"--dt", "0"},      {"--dt", "-0.1"},
        {"--dt", "abc"},     {"--dt", "nan"},   {"--scene"},
    };
    for (const auto& args : bad) {
        // Some cases hold a single word, so the second is added only when there is one.
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, options, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// The default precision of six digits would print both 1/3 and the next float above it as
// 0.333333. The accepted and the refused boundary case would then be the same text.
std::string Exact(float seconds) {
    std::ostringstream text;
    text.precision(9);  // enough digits to read back the same float
    text << seconds;
    return text.str();
}

TEST(LaunchOptionsTest, FrameStepIsAcceptedExactlyUpToTheLongestStepTheClockTakes) {
    const float longest = Clock::kDefaultMaximumDeltaTime;
    for (const std::string& text : {std::string("0.001"), std::string("0.02"), Exact(longest)}) {
        SCOPED_TRACE(text);
        LaunchOptions options;
        std::string error;
        ASSERT_TRUE(LaunchOptions::Parse({"--dt", text}, options, error)) << error;
        Engine engine;
        engine.Tick(options.dt);
        // Compared exactly, since even a tiny shortening by the clock would be a different step.
        EXPECT_EQ(Time::unscaledDeltaTime(), options.dt) << "the step asked for is the step taken";
    }
    // nextafter gives the smallest float above the limit, so the accepted and refused values meet
    // with no gap between them.
    for (const std::string& text :
         {Exact(std::nextafter(longest, 1.0f)), std::string("0.5"), std::string("1")}) {
        SCOPED_TRACE(text);
        LaunchOptions options;
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse({"--dt", text}, options, error));
        EXPECT_NE(error.find("at most 1/3"), std::string::npos) << error;
    }
    EXPECT_NE(LaunchOptions::Usage({}).find("at most 1/3"), std::string::npos);
}

}  // namespace
}  // namespace rs::test
