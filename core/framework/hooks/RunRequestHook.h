#pragma once

namespace Corvex {

// The cross-scene run request (PlayModeControl) as far as the damage model reads it.
class RunRequestHook {
public:
    static constexpr int kChallenge1Mode = 1;
    static constexpr int kDuelMode = 4;

    virtual ~RunRequestHook() = default;
    virtual bool Exists() const { return false; }
    virtual int PlayMode() const { return 0; }
};

}  // namespace Corvex
