/*
 * Plays the tween described by the component's fields and can put the object back as it was. The
 * first Play stores the object's start values; every Play that goes ahead builds a new tween by
 * kind and keeps only a weak handle to it. Rewind kills that tween and restores the stored values,
 * and Restart is Rewind followed by Play. With autoPlay, OnEnable restarts, so each showing begins
 * from the same state.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace rs {

RS_REGISTER_COMPONENT(TweenAnimation);

void TweenAnimation::OnEnable() {
    if (autoPlay) {
        Restart();
    }
}

void TweenAnimation::CaptureStart() {
    // Later plays keep the first values; reading them again after a stopped tween would store a
    // half-way state.
    if (captured_) {
        return;
    }
    captured_ = true;
    startLocalPosition_ = transform()->localPosition();
    startPosition_ = transform()->position();
    startScale_ = transform()->localScale();
    startRotation_ = transform()->localRotation();
    // Same order as in Create and Rewind, so the value stored here belongs to the component that
    // is faded and restored.
    if (const Graphic* graphic = GetComponent<Graphic>()) {
        startColor_ = graphic->color;
    } else if (const CanvasGroup* group = GetComponent<CanvasGroup>()) {
        startColor_.a = group->alpha;
    }
}

Tween* TweenAnimation::Create() {
    Transform* t = transform();
    const glm::vec3 to(endValue);
    switch (kind) {
        case Kind::LocalMove:
            return &Tweens::LocalMove(t, to, duration);
        case Kind::Move:
            return &Tweens::Move(t, to, duration);
        case Kind::Scale:
            return &Tweens::Scale(t, to, duration);
        case Kind::LocalRotate:
            return &Tweens::LocalRotate(t, to, duration, rotateMode);
        case Kind::Fade:
            if (Graphic* graphic = GetComponent<Graphic>()) {
                return &Tweens::Fade(graphic, endValue.x, duration);
            }
            if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
                return &Tweens::Fade(group, endValue.x, duration);
            }
            return nullptr;
        case Kind::Color:
            if (Graphic* graphic = GetComponent<Graphic>()) {
                return &Tweens::Color(graphic, endValue, duration);
            }
            return nullptr;
    }
    return nullptr;
}

void TweenAnimation::Play() {
    if (isPlaying() || !isActiveAndEnabled()) {
        return;
    }
    CaptureStart();
    Tween* tween = Create();
    // A fade or colour that finds no component to act on plays nothing.
    if (!tween) {
        return;
    }
    tween->SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(relative)
        .SetUpdate(ignoreTimeScale);
    handle_ = TweenHandle(*tween);
}

void TweenAnimation::Rewind() {
    Kill();
    // Before the first Play the stored values are only defaults, and restoring them would move the
    // object to its local origin.
    if (!captured_) {
        return;
    }
    // All of these are restored whatever the kind, so changes other code made to them since the
    // first Play are undone too.
    transform()->SetLocalPosition(startLocalPosition_);
    transform()->SetLocalScale(startScale_);
    transform()->SetLocalRotation(startRotation_);
    if (Graphic* graphic = GetComponent<Graphic>()) {
        graphic->color = startColor_;
    } else if (CanvasGroup* group = GetComponent<CanvasGroup>()) {
        group->alpha = startColor_.a;
    }
}

void TweenAnimation::Restart() {
    Rewind();
    Play();
}

void TweenAnimation::Kill() {
    handle_.Kill();
    handle_ = TweenHandle();
}

}  // namespace rs
