#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorTransition.h"
#include "platform/runtime/Component.h"

namespace rs {

// Plays named clips on its object's tree on game time (the animation system steps it after
// Update), follows flags and triggers from state to state, and calls event methods as their
// times are reached. Each state is named after the clip it was authored with; OverrideClip
// replaces what a state plays (a placeholder clip swapped for a unit's own clip) but keeps the
// state's name, so transitions still find it. Enabling it again starts over: flags and triggers
// are cleared and the default state plays.
class Animator : public Component {
    RS_COMPONENT(Animator, Component)
public:
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first clip
    float speed = 1.0f;
    RS_FIELDS(RS_F(clips), RS_F(transitions), RS_F(defaultState), RS_F(speed))

    // Starts a state from its beginning; unknown names are logged and ignored.
    void Play(const std::string& state);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }

    // Replaces the clip that the state named placeholder plays; false when there is no such state.
    bool OverrideClip(const std::string& placeholder, const AnimationClip& clip);
    // Length in seconds of what the state plays; 0 for an unknown state.
    float GetClipLength(const std::string& state) const;
    const AnimationClip* FindClip(const std::string& state) const;

    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool stateFinished() const;

    // Advances by dt seconds (already scaled by game time): keys, events, then transitions.
    void Step(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int StateIndex(const std::string& state) const;
    void Enter(int index);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeStart);
    bool TakeTransition();
    bool Matches(const AnimatorTransition& t) const;

    std::map<std::string, bool> flags_;
    std::set<std::string> triggers_;
    std::string current_;
    int currentIndex_ = -1;
    float time_ = 0.0f;
    bool fresh_ = true;  // nothing of the current state has played yet
};

}  // namespace rs
