#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"

namespace rs {

class Sequence;
class TweenSystem;

enum class LoopType { Restart, Yoyo };

// One animation of a value over time. Created through Tweens (which hands it to the TweenSystem),
// configured by chaining, then stepped every frame until it completes or is killed:
//   rs::Tweens::LocalMove(t, {0, 20, 0}, 0.15f).SetEase(rs::Ease::OutBack).OnComplete([] { ... });
// A tween made for a hidden target waits, its clock held, until the target is shown. Once a tween
// runs with its target shown, it ends silently when the target is destroyed or its object is
// deactivated (a pooled object handed out again must not resume an old tween).
class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count < 0 loops without end; yoyo plays every second loop backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens keep running while the time scale is 0.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The end value is read as an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(Object* target);
    Tween& SetId(int id);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween; with complete, it first jumps to its end value and fires its completion.
    void Kill(bool complete = false);
    // Jumps to the end value and fires the completion (endless tweens stop at the end of a loop).
    void Complete();

    bool active() const { return !killed_ && !completed_; }
    bool completed() const { return completed_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    int id() const { return id_; }
    Ease ease() const { return ease_; }
    // Delay plus every loop; infinite for endless loops.
    float totalDuration() const;
    Object* target() const { return target_.get(); }
    GameObject* owner() const { return owner_.get(); }
    bool nested() const { return parent_ != nullptr; }
    // Whether the tween is tied to the given object, directly or through its scene object.
    bool Concerns(const Object* object) const;
    // A targeted tween whose target is gone, or hidden while the tween runs, must end.
    bool TargetLost() const;
    // Made for a hidden target that has not been shown since.
    bool waitingForTarget() const { return waitingForTarget_; }

    // Advances by the frame step of this tween's clock; returns whether it is still active.
    bool Advance(float scaledDelta, float unscaledDelta);
    // Sets the tween to the given time since it was started (delay included).
    void Goto(float time);

protected:
    explicit Tween(float duration);
    // Reads the start value the first time the tween leaves its delay.
    virtual void Capture() = 0;
    // Applies the eased progress (0 start value, 1 end value; back and elastic eases overshoot).
    virtual void Apply(float easedProgress) = 0;
    bool relative() const { return relative_; }
    // Winds the tween back to before its delay, to read its start value again, and hands it back
    // to the current tween system when it had left it (finished or killed). Top-level tweens only.
    void Rearm();

private:
    friend class Sequence;
    friend class TweenSystem;

    void FinishOnce();
    // Whether the tween may step this frame; ends the wait once the target is shown.
    bool TargetReady();
    void ApplyLoopTime(float loopTime, int loopIndex);

    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int id_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::OutQuad;
    bool ignoreTimeScale_ = false;
    bool relative_ = false;
    bool captured_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool hasTarget_ = false;
    bool waitingForTarget_ = false;
    Ref<Object> target_;
    Ref<GameObject> owner_;
    Sequence* parent_ = nullptr;
    TweenSystem* system_ = nullptr;  // the system stepping it, none once it has left
    std::array<const Object*, 2> indexKeys_{};
    std::function<void()> onComplete_;
};

// Weak handle to a tween: safe to keep after the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const Tween& tween) : tween_(const_cast<Tween&>(tween).weak_from_this()) {}
    bool active() const {
        const auto tween = tween_.lock();
        return tween && tween->active();
    }
    void Kill(bool complete = false) const {
        if (const auto tween = tween_.lock()) {
            tween->Kill(complete);
        }
    }
    Tween* get() const { return tween_.lock().get(); }

private:
    std::weak_ptr<Tween> tween_;
};

}  // namespace rs
