/*
 * Checks that RewardedVideo passes exactly one answer per shown video to the caller, whatever its
 * provider does. ScriptedProvider plays the network and ends each video as its Ending says: at
 * once, twice, or when the test calls the held callback. Plugging a provider in initialises it,
 * and the fixture removes it after each test because it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/RewardedVideo.h"

namespace rs {
namespace {

// How a scripted provider ends each video it is asked to show.
enum class Ending { Completes, Skipped, Fails, AnswersTwice, Holds };

class ScriptedProvider : public RewardedVideoProvider {
public:
    // The counter belongs to the test, because RewardedVideo takes ownership of the provider and
    // replaces it while the test is still counting.
    ScriptedProvider(Ending ending, int* initialised) : ending_(ending), initialised_(initialised) {}
    void Initialize() override { ++*initialised_; }
    bool IsReady() const override { return true; }
    void Show(std::function<void(const RewardedVideoResult&)> done) override {
        switch (ending_) {
            case Ending::Completes:
                done({true, "network-a"});
                break;
            case Ending::Skipped:
                done({false, "network-a"});
                break;
            case Ending::Fails:
                done({false, ""});
                break;
            // The two answers contradict each other, so the caller's flag shows which was passed
            // on: the first one, false.
            case Ending::AnswersTwice:
                done({false, "network-b"});
                done({true, "network-b"});
                break;
            case Ending::Holds:
                // Stored without being called, so Show returns with no answer and the test decides
                // when one arrives.
                held = std::move(done);
                break;
        }
    }
    std::function<void(const RewardedVideoResult&)> held;

private:
    Ending ending_;
    int* initialised_;
};

class RewardedVideoTest : public ::testing::Test {
protected:
    void TearDown() override { RewardedVideo::SetProvider(nullptr); }
    std::vector<RewardedVideoResult> ShowAndCollect() {
        std::vector<RewardedVideoResult> answers;
        // The callback refers to a local vector, so this helper suits only endings that answer
        // before Show returns. Ending::Holds would leave a callback to a vector that is gone.
        RewardedVideo::Show([&answers](const RewardedVideoResult& result) { answers.push_back(result); });
        return answers;
    }
    int initialised = 0;
};

TEST_F(RewardedVideoTest, WithoutAProviderNoVideoIsReadyAndShowAnswersAtOnceUncompleted) {
    RewardedVideo::SetProvider(nullptr);
    EXPECT_FALSE(RewardedVideo::IsReady());
    const auto answers = ShowAndCollect();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].completed);
    // An empty callback must be accepted, as calling an empty std::function would throw.
    RewardedVideo::Show(nullptr);  // a show nobody waits for is harmless
}

TEST_F(RewardedVideoTest, EachEndingReachesTheCallerOnceWithItsCompletedFlag) {
    struct Case {
        Ending ending;
        bool completed;
        const char* advertiser;
    };
    const Case cases[] = {{Ending::Completes, true, "network-a"},
                          {Ending::Skipped, false, "network-a"},
                          {Ending::Fails, false, ""},
                          {Ending::AnswersTwice, false, "network-b"}};
    for (const Case& c : cases) {
        // Each round replaces the previous provider. The counter is not reset, so four cases add
        // up to four initialisations.
        RewardedVideo::SetProvider(std::make_unique<ScriptedProvider>(c.ending, &initialised));
        EXPECT_TRUE(RewardedVideo::IsReady());
        const auto answers = ShowAndCollect();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].completed, c.completed);
        EXPECT_EQ(answers[0].advertiser, c.advertiser);
    }
    EXPECT_EQ(initialised, 4) << "a provider is initialised when it plugs in";
}

TEST_F(RewardedVideoTest, AProviderMayAnswerLater) {
    auto provider = std::make_unique<ScriptedProvider>(Ending::Holds, &initialised);
    // Kept because the unique_ptr is moved away on the next line. It is valid only while this
    // provider stays plugged in.
    ScriptedProvider* scripted = provider.get();
    RewardedVideo::SetProvider(std::move(provider));
    std::optional<bool> completed;
    RewardedVideo::Show([&completed](const RewardedVideoResult& result) { completed = result.completed; });
    EXPECT_FALSE(completed.has_value());
    scripted->held({true, "late"});
    // A second, opposite answer must be dropped. If it got through, completed would end as false.
    scripted->held({false, "late"});
    EXPECT_EQ(completed, true);
}

}  // namespace
}  // namespace rs
