/*
 * Runs a small state machine in which each state is an index into clips. Callers only set flags
 * and triggers or call Play; Step does the rest, first following transitions, then moving time,
 * writing the pose, firing the events passed and checking transitions once more. Event methods may
 * call back into the animator or disable it, so Step compares the state index and the enabled
 * state again after firing. Enter is the one place where a state starts.
 */
#include "platform/anim/Animator.h"

#include <limits>

#include "platform/anim/AnimationEvents.h"
#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"

namespace rs {

RS_REGISTER_COMPONENT(Animator);

namespace {
constexpr int kMaxTransitionsPerStep = 8;  // a ring of flag transitions cannot spin forever
}

void Animator::OnEnable() {
    ComponentList<Animator>::Add(this);
    // Like a fresh start: no flag or trigger of an earlier life, and the default state from its
    // beginning each time the object is shown.
    flags_.clear();
    triggers_.clear();
    // Without a defaultState the first clip starts; with no clips, or a name that matches none,
    // start is -1 and no state is entered.
    const int start = defaultState.empty() ? (clips.empty() ? -1 : 0) : StateIndex(defaultState);
    if (start >= 0) {
        Enter(start);
    }
}

void Animator::OnDisable() {
    ComponentList<Animator>::Remove(this);
}

int Animator::StateIndex(const std::string& state) const {
    for (size_t i = 0; i < clips.size(); ++i) {
        if (clips[i].name == state) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const AnimationClip* Animator::FindClip(const std::string& state) const {
    const int index = StateIndex(state);
    return index < 0 ? nullptr : &clips[static_cast<size_t>(index)];
}

void Animator::Enter(int index) {
    currentIndex_ = index;
    current_ = clips[static_cast<size_t>(index)].name;
    time_ = 0.0f;
    // Lets the first moving step include time 0, so an event placed at the very start fires.
    fresh_ = true;
}

void Animator::Play(const std::string& state) {
    const int index = StateIndex(state);
    if (index < 0) {
        DevLog().warn("animator on '{}' has no state '{}'", gameObject()->name(), state);
        return;
    }
    Enter(index);
}

void Animator::SetBool(const std::string& name, bool value) {
    flags_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = flags_.find(name);
    return found != flags_.end() && found->second;
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
}
void Animator::ResetTrigger(const std::string& name) {
    triggers_.erase(name);
}

bool Animator::OverrideClip(const std::string& placeholder, const AnimationClip& clip) {
    const int index = StateIndex(placeholder);
    if (index < 0) {
        return false;
    }
    AnimationClip& slot = clips[static_cast<size_t>(index)];
    // The assignment also brings the new clip's name, so the state's name has to be put back for
    // transitions to find it. time_ is left alone: a state that is playing goes on from the same
    // second in the new clip.
    slot = clip;
    slot.name = placeholder;
    if (index == currentIndex_) {
        current_ = placeholder;
    }
    return true;
}

float Animator::GetClipLength(const std::string& state) const {
    const AnimationClip* clip = FindClip(state);
    return clip ? clip->length : 0.0f;
}

bool Animator::stateFinished() const {
    if (currentIndex_ < 0) {
        return false;
    }
    const AnimationClip& clip = clips[static_cast<size_t>(currentIndex_)];
    return !clip.loop && time_ >= clip.length;
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeStart) {
    const std::vector<AnimationEvent> events = clip.events;  // an event may replace this clip
    for (const AnimationEvent& event : events) {
        // The window leaves out its start and includes its end, so an event on a step boundary
        // fires once. With steps of 0.25, an event at 0.5 fires in the step from 0.25 to 0.5 and
        // not in the next one.
        const bool afterStart = includeStart ? event.time >= from : event.time > from;
        if (afterStart && event.time <= to) {
            AnimationEvents::Send(*gameObject(), event.function);
            if (!isActiveAndEnabled()) {
                return;  // the event switched the animation off
            }
        }
    }
}

bool Animator::Matches(const AnimatorTransition& t) const {
    if (!t.from.empty() && t.from != current_) {
        return false;
    }
    // The first condition that is filled in decides: a trigger hides the flag, and a flag hides
    // atEnd.
    if (!t.trigger.empty()) {
        return triggers_.contains(t.trigger);
    }
    if (!t.flag.empty()) {
        // A flag holds its state, so it only leads away from other states.
        return GetBool(t.flag) == t.flagValue && t.to != current_;
    }
    return t.atEnd && stateFinished();
}

bool Animator::TakeTransition() {
    for (const AnimatorTransition& t : transitions) {
        if (!Matches(t)) {
            continue;
        }
        const int target = StateIndex(t.to);
        // A transition to an unknown state is passed over before its trigger is used up, so a
        // later transition can still take that trigger.
        if (target < 0) {
            continue;
        }
        if (!t.trigger.empty()) {
            triggers_.erase(t.trigger);
        }
        Enter(target);
        return true;
    }
    return false;
}

void Animator::Step(float dt) {
    if (currentIndex_ < 0 || clips.empty()) {
        return;
    }
    // Each call takes one transition, so a chain of them settles before time moves. This runs
    // ahead of the pause check, so states can change even while time stands still.
    for (int i = 0; i < kMaxTransitionsPerStep && TakeTransition(); ++i) {
    }
    const float advance = dt * speed;
    if (advance <= 0.0f) {
        return;  // paused: nothing moves and no event fires
    }
    const AnimationClip& clip = clips[static_cast<size_t>(currentIndex_)];
    const int playing = currentIndex_;
    float from = time_;
    float to = time_ + advance;
    bool includeStart = fresh_;
    fresh_ = false;
    // Each completed lap fires its events up to the clip's end, then restarts at 0 with the start
    // included. With length 1, time 0.75 and advance 0.5, this fires after 0.75 up to 1, and the
    // call below covers 0 to 0.25. A looping clip of length 0 must stay out, as subtracting 0
    // would never end the loop.
    if (clip.loop && clip.length > 0.0f) {
        while (to >= clip.length && currentIndex_ == playing && isActiveAndEnabled()) {
            FireEvents(clip, from, clip.length, includeStart);
            to -= clip.length;
            from = 0.0f;
            includeStart = true;
        }
    } else {
        // Stopping exactly at the length makes stateFinished true. Later steps then have equal
        // from and to, so the end events do not fire again.
        to = std::min(to, clip.length);
    }
    if (currentIndex_ != playing || !isActiveAndEnabled()) {
        return;
    }
    time_ = to;
    // The pose is written before the events, so their methods see the tree as it stands at this
    // time.
    clip.Apply(*transform(), time_);
    FireEvents(clip, from, to, includeStart);
    if (currentIndex_ == playing && isActiveAndEnabled()) {
        // Lets an atEnd transition be taken in the same step that reaches the end; the new state
        // begins to move in the next step.
        TakeTransition();
    }
}

}  // namespace rs
