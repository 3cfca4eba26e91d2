#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/runtime/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace rs {

// Steps every running tween after the frame's updates and routines. One instance is installed
// as the current one while it exists; add it to the engine with Engine::AddSystem. Running
// tweens are indexed by their target and its scene object, so killing a target's tweens costs
// only as much as that target has.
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
        List(std::move(tween));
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
    friend class Tween;

    void List(std::shared_ptr<Tween> tween);
    void Unlist(Tween& tween);
    void Index(Tween& tween);
    void Unindex(Tween& tween);
    const std::vector<Tween*>* Indexed(const Object* object) const;
    void Prune();
    void DropEmptyKeys();

    std::vector<std::shared_ptr<Tween>> tweens_;
    // Keys stay after their last tween leaves, so a target tweened again and again (a hit flash)
    // reuses its slot; empty keys are only compared, never followed, and are dropped in bulk.
    std::unordered_map<const Object*, std::vector<Tween*>> byObject_;
};

}  // namespace rs
