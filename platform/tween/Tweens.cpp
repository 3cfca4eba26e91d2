/*
 * Builds ready-made tweens from a getter, a setter, an end value and a duration, and hands them to
 * the running TweenSystem. Nearly all factories go the same way: MakeLinear or MakeRotation makes
 * the tween, Start gives it to the system, and SetTarget ties it to an object before the caller
 * gets the reference to chain more settings on. The target is also the key by which Kill, Complete
 * and IsTweening find tweens later. Getters and setters capture raw pointers, so they rely on that
 * tie to stop them once the object is gone.
 */
#include "platform/tween/Tweens.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace rs {

namespace {

template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// Turns a relative end value into an absolute one: start 3 and by 2 end at 5.
template <class T>
T Add(const T& start, const T& by) {
    return start + by;
}

// T has to be named at the call, as in MakeLinear<float>, because it cannot be deduced from a
// lambda passed as a std::function. T needs +, - and a product with a float, which floats and glm
// vectors have.
template <class T>
std::shared_ptr<PropertyTween<T>> MakeLinear(std::function<T()> getter, std::function<void(const T&)> setter,
                                             const T& to, float duration) {
    return std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), to, duration,
                                              LerpUnclamped<T>, Add<T>);
}

// The two modes interpolate different types, so the result is returned as a plain Tween. That is
// why Rotate and LocalRotate offer only what the base class has.
std::shared_ptr<Tween> MakeRotation(Transform* t, bool local, const glm::vec3& euler, float duration,
                                    RotateMode mode) {
    // Angles are blended as plain numbers here, so 0 to 720 degrees about one axis makes two full
    // turns. As quaternions both ends would be the same orientation and the turns would be lost.
    if (mode == RotateMode::FastBeyond360) {
        auto getter = [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); };
        auto setter = [t, local](const glm::vec3& e) {
            local ? t->SetLocalEulerAngles(e) : t->SetEulerAngles(e);
        };
        return MakeLinear<glm::vec3>(getter, setter, euler, duration);
    }
    auto getter = [t, local] { return local ? t->localRotation() : t->rotation(); };
    auto setter = [t, local](const glm::quat& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    // Quaternions need their own blend and combine functions, since componentwise ones would not
    // give a rotation. The relative form multiplies by the offset on the right, which turns about
    // the object's own axes as they stand at the start.
    return std::make_shared<PropertyTween<glm::quat>>(
        getter, setter, Math::Euler(euler), duration,
        [](const glm::quat& a, const glm::quat& b, float s) { return Math::SlerpUnclamped(a, b, s); },
        [](const glm::quat& start, const glm::quat& by) { return start * by; });
}

}  // namespace

// Returns a reference, not a pointer, so callers can chain without a check whether or not a system
// is running. The concrete type T is kept, which lets the factories return PropertyTween or
// Sequence. The template is defined here because it is private and used by this class's own
// factories.
template <class T>
T& Tweens::Start(std::shared_ptr<T> tween) {
    if (TweenSystem* system = TweenSystem::Current()) {
        return system->Adopt(std::move(tween));
    }
    DevLog().warn("tween: no tween system is running; the tween will not play");
    // Kept alive so the caller's chained calls stay valid.
    static std::vector<std::shared_ptr<Tween>> orphans;
    // Copied rather than moved, since the tween is still dereferenced on the next line.
    orphans.push_back(tween);
    return *tween;
}

// Reads and writes the world position; use LocalMove for a position relative to the parent.
PropertyTween<glm::vec3>& Tweens::Move(Transform* target, const glm::vec3& to, float duration) {
    auto& tween =
        Start(MakeLinear<glm::vec3>([target] { return target->position(); },
                                    [target](const glm::vec3& p) { target->SetPosition(p); }, to, duration));
    tween.SetTarget(target);
    return tween;
}

PropertyTween<glm::vec3>& Tweens::LocalMove(Transform* target, const glm::vec3& to, float duration) {
    auto& tween = Start(MakeLinear<glm::vec3>([target] { return target->localPosition(); },
                                              [target](const glm::vec3& p) { target->SetLocalPosition(p); },
                                              to, duration));
    tween.SetTarget(target);
    return tween;
}

// The offset is first passed as if it were the end point, and the relative flag then makes it
// count from the start value. With a start of (1, 0, 0), an offset of (2, 0, 0) ends at (3, 0, 0).
PropertyTween<glm::vec3>& Tweens::MoveBy(Transform* target, const glm::vec3& by, float duration) {
    auto& tween = Move(target, by, duration);
    tween.SetRelative(true);
    return tween;
}

PropertyTween<glm::vec2>& Tweens::AnchorPos(RectTransform* target, const glm::vec2& to, float duration) {
    auto& tween = Start(MakeLinear<glm::vec2>(
        [target] { return target->anchoredPosition(); },
        [target](const glm::vec2& p) { target->SetAnchoredPosition(p); }, to, duration));
    tween.SetTarget(target);
    return tween;
}

PropertyTween<glm::vec3>& Tweens::Scale(Transform* target, const glm::vec3& to, float duration) {
    auto& tween = Start(MakeLinear<glm::vec3>([target] { return target->localScale(); },
                                              [target](const glm::vec3& s) { target->SetLocalScale(s); }, to,
                                              duration));
    tween.SetTarget(target);
    return tween;
}

// Spreads the number over all three axes, so 2 means (2, 2, 2), z included.
PropertyTween<glm::vec3>& Tweens::Scale(Transform* target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

Tween& Tweens::Rotate(Transform* target, const glm::vec3& euler, float duration, RotateMode mode) {
    // World rotation; LocalRotate differs only in passing true for the local flag.
    Tween& tween = Start(MakeRotation(target, false, euler, duration, mode));
    tween.SetTarget(target);
    return tween;
}

Tween& Tweens::LocalRotate(Transform* target, const glm::vec3& euler, float duration, RotateMode mode) {
    Tween& tween = Start(MakeRotation(target, true, euler, duration, mode));
    tween.SetTarget(target);
    return tween;
}

// Writes all four channels, alpha included, so running it together with Fade on the same graphic
// makes both write alpha and the later write of a step wins.
PropertyTween<glm::vec4>& Tweens::Color(Graphic* target, const glm::vec4& to, float duration) {
    auto& tween =
        Start(MakeLinear<glm::vec4>([target] { return target->color; },
                                    [target](const glm::vec4& c) { target->color = c; }, to, duration));
    tween.SetTarget(target);
    return tween;
}

// Touches alpha alone, which leaves red, green and blue free to be changed by other code while the
// fade runs.
PropertyTween<float>& Tweens::Fade(Graphic* target, float alpha, float duration) {
    auto& tween =
        Start(MakeLinear<float>([target] { return target->color.a; },
                                [target](const float& a) { target->color.a = a; }, alpha, duration));
    tween.SetTarget(target);
    return tween;
}

// Changes the group's own alpha, which EffectiveAlpha multiplies into that of everything below it;
// the colours of the graphics stay as they are.
PropertyTween<float>& Tweens::Fade(CanvasGroup* target, float alpha, float duration) {
    auto& tween = Start(MakeLinear<float>([target] { return target->alpha; },
                                          [target](const float& a) { target->alpha = a; }, alpha, duration));
    tween.SetTarget(target);
    return tween;
}

PropertyTween<glm::vec4>& Tweens::Color(MeshRenderer* target, const glm::vec4& to, float duration) {
    auto& tween = Start(MakeLinear<glm::vec4>([target] { return target->material.color; },
                                              [target](const glm::vec4& c) { target->material.color = c; },
                                              to, duration));
    tween.SetTarget(target);
    return tween;
}

PropertyTween<float>& Tweens::Fade(MeshRenderer* target, float alpha, float duration) {
    auto& tween =
        Start(MakeLinear<float>([target] { return target->material.color.a; },
                                [target](const float& a) { target->material.color.a = a; }, alpha, duration));
    tween.SetTarget(target);
    return tween;
}

// The target is used only as the tie and the key for Kill; the value itself is reached through the
// two functions, which must stay callable for as long as the tween runs.
PropertyTween<glm::vec4>& Tweens::Color(Object* target, std::function<glm::vec4()> getter,
                                        std::function<void(const glm::vec4&)> setter, const glm::vec4& to,
                                        float duration) {
    auto& tween = Start(MakeLinear<glm::vec4>(std::move(getter), std::move(setter), to, duration));
    tween.SetTarget(target);
    return tween;
}

// No target is set, so whatever the two functions capture must outlive the tween, or the caller
// must set a target on the returned reference.
PropertyTween<float>& Tweens::To(std::function<float()> getter, std::function<void(const float&)> setter,
                                 float to, float duration) {
    return Start(MakeLinear<float>(std::move(getter), std::move(setter), to, duration));
}

// There is no property behind this tween: the getter returns the constant start and the setter
// forwards each value to onUpdate. Like To, it sets no target.
PropertyTween<float>& Tweens::Value(float from, float to, float duration,
                                    std::function<void(float)> onUpdate) {
    auto& tween = Start(MakeLinear<float>([from] { return from; },
                                          [update = std::move(onUpdate)](const float& v) {
                                              // Calling an empty std::function throws, so a
                                              // missing callback is skipped and the tween just
                                              // runs its time.
                                              if (update) {
                                                  update(v);
                                              }
                                          },
                                          to, duration));
    tween.From(from);
    return tween;
}

Sequence& Tweens::NewSequence() {
    return Start(std::make_shared<Sequence>());
}

// Returns 0 when no system is running, the same as when nothing matched.
int Tweens::Kill(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Kill(target, complete) : 0;
}

int Tweens::Complete(const Object* target) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Complete(target) : 0;
}

bool Tweens::IsTweening(const Object* target) {
    const TweenSystem* system = TweenSystem::Current();
    return system && system->IsTweening(target);
}

}  // namespace rs
