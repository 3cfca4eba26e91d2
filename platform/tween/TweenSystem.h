#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace rs {

// Steps every running tween after the frame's updates and routines. One instance is installed
// as the current one while it exists; add it to the engine with Engine::AddSystem.
class TweenSystem : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem* Current();

    template <class T>
    T& Adopt(std::shared_ptr<T> tween) {
        T& ref = *tween;
        tweens_.push_back(std::move(tween));
        return ref;
    }

    void AfterUpdate(float deltaTime) override;
    // Steps with explicit clocks; AfterUpdate uses the engine's frame steps.
    void Step(float scaledDelta, float unscaledDelta);

    // Kills (or completes then kills) the tweens of a target or of its scene object; returns how many.
    int Kill(const Object* target, bool complete = false);
    int Complete(const Object* target);
    int KillById(int id, bool complete = false);
    void KillAll();
    bool IsTweening(const Object* target) const;
    size_t activeCount() const;

private:
    void Prune();

    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace rs
