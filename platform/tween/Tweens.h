#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Sequence.h"

namespace rs {

class CanvasGroup;
class Graphic;
class MeshRenderer;
class RectTransform;
class Transform;

// Starts tweens on the current TweenSystem. Every tween made here targets the object it
// animates: made while that object is hidden it waits until it is shown; once running it ends
// silently when the object is destroyed or hidden. Without a running TweenSystem the tween is
// made but never stepped (and a warning is logged).
class Tweens {
public:
    static PropertyTween<glm::vec3>& Move(Transform* target, const glm::vec3& to, float duration);
    static PropertyTween<glm::vec3>& LocalMove(Transform* target, const glm::vec3& to, float duration);
    // Moves by an offset from where the transform is when the tween starts.
    static PropertyTween<glm::vec3>& MoveBy(Transform* target, const glm::vec3& by, float duration);
    static PropertyTween<glm::vec2>& AnchorPos(RectTransform* target, const glm::vec2& to, float duration);
    static PropertyTween<glm::vec3>& Scale(Transform* target, const glm::vec3& to, float duration);
    static PropertyTween<glm::vec3>& Scale(Transform* target, float to, float duration);
    // Euler angles in degrees; relative tweens add them to the start rotation.
    static Tween& Rotate(Transform* target, const glm::vec3& euler, float duration,
                         RotateMode mode = RotateMode::Fast);
    static Tween& LocalRotate(Transform* target, const glm::vec3& euler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static PropertyTween<glm::vec4>& Color(Graphic* target, const glm::vec4& to, float duration);
    static PropertyTween<float>& Fade(Graphic* target, float alpha, float duration);
    static PropertyTween<float>& Fade(CanvasGroup* target, float alpha, float duration);
    // The colour of a renderer's own material.
    static PropertyTween<glm::vec4>& Color(MeshRenderer* target, const glm::vec4& to, float duration);
    static PropertyTween<float>& Fade(MeshRenderer* target, float alpha, float duration);
    // Any colour (a material's) through a getter and a setter; target ties its lifetime.
    static PropertyTween<glm::vec4>& Color(Object* target, std::function<glm::vec4()> getter,
                                           std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                                           float duration);
    static PropertyTween<float>& To(std::function<float()> getter, std::function<void(const float&)> setter,
                                    float to, float duration);
    // A number running from one value to another, handed to onUpdate every step.
    static PropertyTween<float>& Value(float from, float to, float duration,
                                       std::function<void(float)> onUpdate);
    static Sequence& NewSequence();

    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);

private:
    template <class T>
    static T& Start(std::shared_ptr<T> tween);
};

}  // namespace rs
