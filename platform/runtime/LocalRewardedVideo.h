#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/runtime/RewardedVideo.h"

namespace rs {

// The desktop's rewarded videos: no film is played; a shown video ends at once the way it was
// asked to (watched to the end, skipped or failed). With None no video is ever ready.
class LocalRewardedVideo : public RewardedVideoProvider {
public:
    enum class Outcome { Complete, Skip, Fail, None };
    static constexpr const char* kAdvertiser = "local";

    explicit LocalRewardedVideo(Outcome outcome = Outcome::Complete) : outcome_(outcome) {}

    void Initialize() override;
    bool IsReady() const override { return outcome_ != Outcome::None; }
    void Show(std::function<void(const RewardedVideoResult&)> done) override;

    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    Outcome outcome() const { return outcome_; }
    int initializations() const { return initializations_; }

    // "complete", "skip", "fail" or "none"; nothing for any other text.
    static std::optional<Outcome> ParseOutcome(std::string_view text);

private:
    Outcome outcome_;
    int initializations_ = 0;
};

}  // namespace rs
