#include "platform/tween/TweenSystem.h"

#include <algorithm>

#include "platform/runtime/Time.h"

namespace rs {

namespace {
TweenSystem* g_current = nullptr;
}  // namespace

TweenSystem::TweenSystem() {
    g_current = this;
}

TweenSystem::~TweenSystem() {
    if (g_current == this) {
        g_current = nullptr;
    }
}

TweenSystem* TweenSystem::Current() {
    return g_current;
}

void TweenSystem::AfterUpdate(float deltaTime) {
    Step(deltaTime, Time::unscaledDeltaTime());
}

void TweenSystem::Step(float scaledDelta, float unscaledDelta) {
    // Tweens created by a completion callback start stepping on the next frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Tween> tween = tweens_[i];
        if (!tween->nested()) {
            tween->Advance(scaledDelta, unscaledDelta);
        }
    }
    Prune();
}

void TweenSystem::Prune() {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->nested() || !t->active(); });
}

int TweenSystem::Kill(const Object* target, bool complete) {
    int count = 0;
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens_;
    for (const std::shared_ptr<Tween>& tween : snapshot) {
        if (tween->active() && !tween->nested() && tween->Concerns(target)) {
            tween->Kill(complete);
            ++count;
        }
    }
    Prune();
    return count;
}

int TweenSystem::Complete(const Object* target) {
    return Kill(target, true);
}

int TweenSystem::KillById(int id, bool complete) {
    int count = 0;
    const std::vector<std::shared_ptr<Tween>> snapshot = tweens_;
    for (const std::shared_ptr<Tween>& tween : snapshot) {
        if (tween->active() && !tween->nested() && tween->id() == id) {
            tween->Kill(complete);
            ++count;
        }
    }
    Prune();
    return count;
}

void TweenSystem::KillAll() {
    for (const auto& tween : tweens_) {
        tween->Kill();
    }
    tweens_.clear();
}

bool TweenSystem::IsTweening(const Object* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<Tween>& t) {
        return t->active() && !t->nested() && !t->TargetLost() && t->Concerns(target);
    });
}

size_t TweenSystem::activeCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [](const std::shared_ptr<Tween>& t) { return t->active() && !t->nested(); }));
}

}  // namespace rs
