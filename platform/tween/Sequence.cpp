/*
 * Plays tweens and callbacks from one clock. The placing calls fix start times and stretch
 * duration_; Apply turns the sequence's progress back into seconds and sets its children with
 * Goto. cursor_ is where the next Append goes, lastStart_ where Join goes. A child's delay and
 * loops must be set before it is placed, as its length is read then.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

namespace rs {

void Sequence::Place(float start, Tween& tween) {
    tween.parent_ = this;
    // The timeline's clock drives a placed tween; it does not wait for its own target.
    tween.waitingForTarget_ = false;
    // An endless tween cannot sit on a finite timeline: it plays once there.
    if (tween.loops_ < 0) {
        // Must happen before totalDuration is read below, or an infinite length would stretch the
        // whole sequence.
        tween.loops_ = 1;
    }
    entries_.push_back({start, tween.shared_from_this()});
    lastStart_ = start;
    Lengthen(start + tween.totalDuration());
}

void Sequence::Lengthen(float end) {
    duration_ = std::max(duration_, end);
    cursor_ = std::max(cursor_, end);
}

Sequence& Sequence::Append(Tween& tween) {
    Place(cursor_, tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween& tween) {
    const float keepCursor = cursor_;
    Place(std::max(0.0f, time), tween);
    cursor_ = std::max(keepCursor, cursor_);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Lengthen(cursor_ + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    callbacks_.push_back({cursor_, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    callbacks_.push_back({std::max(0.0f, time), std::move(callback)});
    Lengthen(time);
    return *this;
}

void Sequence::Apply(float easedProgress) {
    const float time = easedProgress * duration_;
    for (const Entry& entry : entries_) {
        // A child that has already started is also set when time runs back, as in a yoyo loop, so
        // it returns towards its start value.
        if (time >= entry.start || entry.tween->captured_) {
            entry.tween->Goto(time - entry.start);
        }
    }
    if (time >= lastTime_) {
        for (const Callback& callback : callbacks_) {
            // lastTime_ starts at -1, so a callback at time 0 fires on the first step.
            if (callback.time > lastTime_ && callback.time <= time) {
                callback.fn();
            }
        }
    }
    lastTime_ = time;
}

}  // namespace rs
