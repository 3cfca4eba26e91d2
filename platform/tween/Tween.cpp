/*
 * Runs one tween's clock and decides when it starts and ends. Advance checks the target, then
 * passes the new time to Goto, which waits out the delay, calls Capture once and sends the loop's
 * progress through the ease to Apply. A parent Sequence skips Advance and calls Goto directly.
 * Setting killed_ ends a tween without its callback, reaching the end sets completed_ and fires
 * it, and Rearm clears both flags.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <limits>

#include "platform/runtime/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace rs {

Tween::Tween(float duration) : duration_(duration > 0 ? duration : 0) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    ignoreTimeScale_ = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    // The old index entries go first, since Index overwrites the keys needed to find them.
    if (system_ != nullptr) {
        system_->Unindex(*this);
    }
    target_ = target;
    // Remembers that a target was given, so a reference found empty later can be told from a tween
    // that never had one.
    hasTarget_ = target != nullptr;
    GameObject* owner = dynamic_cast<GameObject*>(target);
    if (auto* component = dynamic_cast<Component*>(target)) {
        owner = component->gameObject();
    } else if (auto* transform = dynamic_cast<Transform*>(target)) {
        owner = transform->gameObject();
    }
    owner_ = owner;
    waitingForTarget_ = owner != nullptr && !owner->activeInHierarchy();
    if (system_ != nullptr) {
        system_->Index(*this);
    }
    return *this;
}

Tween& Tween::SetId(int id) {
    id_ = id;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

float Tween::totalDuration() const {
    if (loops_ < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return delay_ + duration_ * static_cast<float>(loops_);
}

bool Tween::Concerns(const Object* object) const {
    return object != nullptr && (target_.get() == object || owner_.get() == object);
}

bool Tween::TargetLost() const {
    if (!hasTarget_) {
        return false;
    }
    const GameObject* owner = owner_.get();
    if (const auto* component = dynamic_cast<const Component*>(target_.get());
        component && component->destroyPending()) {
        return true;
    }
    if (!target_ || (owner != nullptr && owner->destroyPending())) {
        return true;
    }
    // While the tween still waits for its first showing, a hidden owner does not count as lost.
    return owner != nullptr && !owner->activeInHierarchy() && !waitingForTarget_;
}

bool Tween::TargetReady() {
    if (waitingForTarget_ && owner_ && owner_->activeInHierarchy()) {
        waitingForTarget_ = false;
    }
    return !waitingForTarget_;
}

bool Tween::Advance(float scaledDelta, float unscaledDelta) {
    if (!active()) {
        return false;
    }
    if (TargetLost()) {
        killed_ = true;
        return false;
    }
    if (!TargetReady()) {
        return true;
    }
    Goto(elapsed_ + (ignoreTimeScale_ ? unscaledDelta : scaledDelta));
    return active();
}

void Tween::Goto(float time) {
    if (killed_) {
        return;
    }
    elapsed_ = time > 0 ? time : 0;
    if (elapsed_ < delay_ && !completed_) {
        return;
    }
    if (!captured_) {
        captured_ = true;
        Capture();
    }
    const float local = elapsed_ - delay_;
    const bool finite = loops_ > 0;
    // A zero-length tween ends at once, even an endless one, so the division below never sees 0.
    // The last loop's index decides the final value: a yoyo of two loops ends on index 1, back at
    // the start value.
    if (duration_ <= 0 || (finite && local >= duration_ * static_cast<float>(loops_))) {
        ApplyLoopTime(duration_, finite ? loops_ - 1 : 0);
        FinishOnce();
        return;
    }
    // With delay 0.5, duration 2 and three loops, time 4 gives local 3.5, loop 1 and loop time
    // 1.5: progress 0.75, or 0.25 under yoyo.
    const int loopIndex = static_cast<int>(std::floor(local / duration_));
    ApplyLoopTime(local - duration_ * static_cast<float>(loopIndex), loopIndex);
}

void Tween::ApplyLoopTime(float loopTime, int loopIndex) {
    float progress = duration_ <= 0 ? 1.0f : loopTime / duration_;
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) {
        progress = 1 - progress;
    }
    Apply(EaseValue(ease_, progress));
}

void Tween::FinishOnce() {
    if (completed_) {
        return;
    }
    // Set before the callback runs, so a Complete made inside it does nothing instead of firing it
    // again. The extra reference keeps the tween alive if the callback drops its last owner.
    completed_ = true;
    if (onComplete_) {
        const auto keepAlive = shared_from_this();
        onComplete_();
    }
}

void Tween::Rearm() {
    elapsed_ = 0;
    captured_ = false;
    killed_ = false;
    completed_ = false;
    const GameObject* owner = owner_.get();
    waitingForTarget_ = owner != nullptr && !owner->activeInHierarchy();
    // A tween that is still listed keeps its place; adopting it again would step it twice a frame.
    if (system_ == nullptr && !nested()) {
        if (TweenSystem* system = TweenSystem::Current()) {
            system->Adopt(shared_from_this());
        }
    }
}

void Tween::Kill(bool complete) {
    if (complete && active()) {
        Complete();
    }
    killed_ = true;
}

void Tween::Complete() {
    if (!active()) {
        return;
    }
    // A lost target ends the tween with neither the end value nor the callback.
    if (TargetLost()) {
        killed_ = true;
        return;
    }
    // An endless tween has no total time to jump to, so it takes the end of a forward loop, first
    // reading the start value if it was still in its delay.
    if (loops_ < 0) {
        if (!captured_) {
            captured_ = true;
            Capture();
        }
        ApplyLoopTime(duration_, 0);
        FinishOnce();
        return;
    }
    Goto(totalDuration());
}

}  // namespace rs
