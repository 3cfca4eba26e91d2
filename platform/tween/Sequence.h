#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace rs {

// Tweens placed on one timeline: appended one after another, joined to start with the previous
// one, or inserted at a time. The sequence owns its tweens; they no longer run on their own.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) { SetEase(Ease::Linear); }

    Sequence& Append(Tween& tween);
    Sequence& Join(Tween& tween);
    Sequence& Insert(float time, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

protected:
    void Capture() override {}
    void Apply(float easedProgress) override;

private:
    struct Entry {
        float start;
        std::shared_ptr<Tween> tween;
    };
    struct Callback {
        float time;
        std::function<void()> fn;
    };
    void Place(float start, Tween& tween);
    void Lengthen(float end);

    std::vector<Entry> entries_;
    std::vector<Callback> callbacks_;
    float lastStart_ = 0;
    float cursor_ = 0;
    float lastTime_ = -1;
};

}  // namespace rs
