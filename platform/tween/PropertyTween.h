#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace rs {

// Tweens any value reached through a getter and a setter, blending with the given function.
template <class T>
class PropertyTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Blend = std::function<T(const T& from, const T& to, float t)>;
    using Offset = std::function<T(const T& start, const T& by)>;

    PropertyTween(Getter getter, Setter setter, T end, float duration, Blend blend, Offset offset)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          blend_(std::move(blend)),
          offset_(std::move(offset)),
          end_(end) {}

    // Starts from this value instead of the one read when the delay ends.
    PropertyTween& From(const T& start) {
        start_ = start;
        fixedStart_ = true;
        return *this;
    }
    // Plays again from the start towards a new end value, reusing this tween (and its closures).
    PropertyTween& Restart(const T& end) {
        end_ = end;
        Rearm();
        return *this;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return resolvedEnd_; }

protected:
    void Capture() override {
        if (!fixedStart_) {
            start_ = getter_();
        }
        resolvedEnd_ = relative() ? offset_(start_, end_) : end_;
    }
    void Apply(float easedProgress) override {
        if (TargetLost()) {
            return;
        }
        setter_(blend_(start_, resolvedEnd_, easedProgress));
    }

private:
    Getter getter_;
    Setter setter_;
    Blend blend_;
    Offset offset_;
    T end_;
    T start_{};
    T resolvedEnd_{};
    bool fixedStart_ = false;
};

}  // namespace rs
