#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/LaunchOptions.h"
#include "platform/runtime/LocalRewardedVideo.h"
#include "platform/runtime/LocalSocialProvider.h"
#include "platform/runtime/RewardedVideo.h"

namespace rs {
namespace {

struct VideoCase {
    // Also becomes the name of the test case, so it may hold only letters, digits and underscores,
    // as GoogleTest requires.
    const char* option;
    LocalRewardedVideo::Outcome outcome;
    // Whether a video is on offer, which is separate from how it ends: "fail" is ready but does
    // not complete.
    bool ready;
    bool completed;
};

class LocalVideoTest : public testing::TestWithParam<VideoCase> {
protected:
    // The provider is shared by the whole process, so it is taken out again before the next test.
    void TearDown() override { RewardedVideo::SetProvider(nullptr); }
};

TEST_P(LocalVideoTest, TheAdsOptionChoosesHowAShownVideoEnds) {
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(LaunchOptions::Parse({"--ads", GetParam().option}, options, error)) << error;
    EXPECT_EQ(options.ads, GetParam().outcome);
    RewardedVideo::SetProvider(std::make_unique<LocalRewardedVideo>(options.ads));
    EXPECT_EQ(RewardedVideo::IsReady(), GetParam().ready);
    std::vector<RewardedVideoResult> answers;
    // The callback writes to a local by reference, which works because the answer comes before
    // Show returns. Even "none", with nothing ready, must answer exactly once.
    RewardedVideo::Show([&answers](const RewardedVideoResult& result) { answers.push_back(result); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].completed, GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, LocalVideoTest,
                         testing::Values(VideoCase{"complete", LocalRewardedVideo::Outcome::Complete, true,
                                                   true},
                                         VideoCase{"skip", LocalRewardedVideo::Outcome::Skip, true, false},
                                         VideoCase{"fail", LocalRewardedVideo::Outcome::Fail, true, false},
                                         VideoCase{"none", LocalRewardedVideo::Outcome::None, false, false}),
                         [](const testing::TestParamInfo<VideoCase>& info) { return info.param.option; });

TEST(LocalVideoOptions, VideosAreReadyByDefaultAndABadModeIsRefused) {
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(LaunchOptions::Parse({}, options, error));
    EXPECT_EQ(options.ads, LocalRewardedVideo::Outcome::Complete);
    // The message has to name the option, so that the user can tell which argument was refused.
    EXPECT_FALSE(LaunchOptions::Parse({"--ads", "always"}, options, error));
    EXPECT_NE(error.find("--ads"), std::string::npos);
    EXPECT_NE(LaunchOptions::Usage({}).find("--ads MODE"), std::string::npos);
}

TEST(LocalSocial, InitialisingCompletesAtOnceAndActivationsAreCounted) {
    LocalSocialProvider social;
    EXPECT_FALSE(social.IsInitialized());
    bool completed = false;
    // The callback has to run before Init returns, since the flag is read on the very next line.
    social.Init([&completed] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(social.IsInitialized());
    social.ActivateApp();
    EXPECT_EQ(social.activations(), 1);
    EXPECT_EQ(social.initCalls(), 1);
}

}  // namespace
}  // namespace rs
