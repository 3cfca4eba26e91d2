/*
 * Turns key lists into poses: Apply finds each track's target under the root, samples the track
 * and writes the value to the matching property. Tracks without usable keys, or whose path finds
 * nothing, are skipped and the rest still play. Tracks are written in list order, so of two for
 * the same property the later one wins.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Transform.h"

namespace rs {

glm::vec3 AnimationTrack::Sample(float t) const {
    if (empty()) {
        return glm::vec3(0.0f);
    }
    // Finds the first key later than t, so a key exactly at t counts as reached. With times 0, 1,
    // 3 and t = 2, next is 2, span is 2 and f is 0.5.
    const auto after = std::upper_bound(times.begin(), times.end(), t);
    if (after == times.begin()) {
        return values.front();
    }
    const size_t next = static_cast<size_t>(after - times.begin());
    if (next >= times.size() || property == AnimatedProperty::Active) {
        return values[next - 1];
    }
    const float span = times[next] - times[next - 1];
    const float f = span > 0.0f ? (t - times[next - 1]) / span : 1.0f;
    if (property == AnimatedProperty::Rotation) {
        return Math::ToEuler(Math::Slerp(Math::Euler(values[next - 1]), Math::Euler(values[next]), f));
    }
    return glm::mix(values[next - 1], values[next], f);
}

void AnimationClip::Apply(Transform& root, float t) const {
    for (const AnimationTrack& track : tracks) {
        // Sample would return zero here, and writing that would move the target or shrink it to
        // nothing.
        if (track.empty()) {
            continue;
        }
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (target == nullptr) {
            continue;
        }
        const glm::vec3 value = track.Sample(t);
        switch (track.property) {
            case AnimatedProperty::Position:
                target->SetLocalPosition(value);
                break;
            case AnimatedProperty::Rotation:
                target->SetLocalEulerAngles(value);
                break;
            case AnimatedProperty::Scale:
                target->SetLocalScale(value);
                break;
            case AnimatedProperty::Active:
                if (target->gameObject()->activeSelf() != (value.x > 0.5f)) {
                    target->gameObject()->SetActive(value.x > 0.5f);
                }
                break;
        }
    }
}

}  // namespace rs
