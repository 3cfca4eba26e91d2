/*
 * Stands in for an advertising service by reporting the configured outcome straight away.
 */
#include "platform/runtime/LocalRewardedVideo.h"

#include <utility>

#include "platform/runtime/DevLog.h"

namespace rs {

void LocalRewardedVideo::Initialize() {
    // Counts every call, including repeated ones.
    ++initializations_;
    DevLog().info("rewarded videos initialised ({})", IsReady() ? "videos ready" : "no videos");
}

void LocalRewardedVideo::Show(std::function<void(const RewardedVideoResult&)> done) {
    RewardedVideoResult result;
    result.advertiser = kAdvertiser;
    // Only Complete reports a finished video. Any other outcome leaves completed false, and the
    // log calls everything but Complete and Skip "failed".
    result.completed = outcome_ == Outcome::Complete;
    DevLog().info("rewarded video shown: {}", outcome_ == Outcome::Complete ? "watched to the end"
                                              : outcome_ == Outcome::Skip   ? "skipped"
                                                                            : "failed");
    if (done) {
        // Runs before Show returns, so the caller must be ready for the result by then.
        done(result);
    }
}

std::optional<LocalRewardedVideo::Outcome> LocalRewardedVideo::ParseOutcome(std::string_view text) {
    if (text == "complete") {
        return Outcome::Complete;
    }
    if (text == "skip") {
        return Outcome::Skip;
    }
    if (text == "fail") {
        return Outcome::Fail;
    }
    if (text == "none") {
        return Outcome::None;
    }
    // Matching is exact and case-sensitive: "Skip" gives nothing.
    return std::nullopt;
}

}  // namespace rs
