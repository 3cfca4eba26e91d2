#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Fields.h"

namespace rs {

class Transform;

enum class AnimatedProperty : int { Position = 0, Rotation, Scale, Active };

// Keys of one property of one object of the animated tree. Values: local position, local Euler
// angles in degrees, local scale, or active (x above 0.5; held until the next key).
struct AnimationTrack {
    RS_RECORD(AnimationTrack)
    std::string path;  // child path under the animated object ("a/b"); empty: the object itself
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<float> times;  // ascending
    std::vector<glm::vec3> values;
    RS_FIELDS(RS_F(path), RS_F(property), RS_F(times), RS_F(values))

    // The value at time t: linear between keys (rotations turn the short way), held before the
    // first and after the last; active steps.
    glm::vec3 Sample(float t) const;
    bool empty() const { return times.empty() || values.size() < times.size(); }
};

// At `time` seconds into the clip, the method called `function` runs on the animated object.
struct AnimationEvent {
    RS_RECORD(AnimationEvent)
    float time = 0.0f;
    std::string function;
    RS_FIELDS(RS_F(time), RS_F(function))
};

struct AnimationClip {
    RS_RECORD(AnimationClip)
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    RS_FIELDS(RS_F(name), RS_F(length), RS_F(loop), RS_F(tracks), RS_F(events))

    // Writes every track's value at time t onto the tree under root.
    void Apply(Transform& root, float t) const;
};

}  // namespace rs
