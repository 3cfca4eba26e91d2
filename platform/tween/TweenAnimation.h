#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tween.h"

namespace rs {

// A tween authored on a template object: what it animates, to where, how long and how it loops.
// It plays when the object is shown (autoPlay) or on Play; Rewind puts back the values it
// started from, so Restart plays it again from the beginning.
class TweenAnimation : public Component {
    RS_COMPONENT(TweenAnimation, Component)
public:
    enum class Kind { LocalMove, Move, Scale, LocalRotate, Fade, Color };

    Kind kind = Kind::LocalMove;
    glm::vec4 endValue{0.0f};  // xyz for moves, scales and rotations; x for a fade; rgba for a colour
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1 without end
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    bool relative = false;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    RS_FIELDS(RS_F(kind), RS_F(endValue), RS_F(duration), RS_F(delay), RS_F(ease), RS_F(loops),
              RS_F(loopType), RS_F(rotateMode), RS_F(relative), RS_F(ignoreTimeScale), RS_F(autoPlay))

    void Play();
    void Rewind();
    void Restart();
    void Kill();
    bool isPlaying() const { return handle_.active(); }

protected:
    void OnEnable() override;

private:
    void CaptureStart();
    Tween* Create();

    TweenHandle handle_;
    bool captured_ = false;
    glm::vec3 startLocalPosition_{0.0f};
    glm::vec3 startPosition_{0.0f};
    glm::vec3 startScale_{1.0f};
    glm::quat startRotation_{1, 0, 0, 0};
    glm::vec4 startColor_{1.0f};
};

}  // namespace rs
