#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

// A ribbon left behind a moving object: a point is recorded each frame the object has moved at
// least minVertexDistance, and points older than `time` seconds of game time fade out. Enabling
// the object again starts a fresh trail, so a reused object does not streak from its old place.
class TrailRenderer : public Component {
    RS_COMPONENT(TrailRenderer, Component)
public:
    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::string texture;
    RS_FIELDS(RS_F(time), RS_F(startWidth), RS_F(endWidth), RS_F(startColor), RS_F(endColor),
              RS_F(minVertexDistance), RS_F(emitting), RS_F(texture))

    struct Point {
        glm::vec3 position;
        double born;
    };

    void Clear() { points_.clear(); }
    const std::vector<Point>& points() const { return points_; }
    // The recorded points newest last, followed by the object's current position.
    std::vector<glm::vec3> WorldPoints() const;
    // 0 for the newest point, 1 for one exactly `time` old.
    float AgeFraction(size_t index) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    std::vector<Point> points_;
};

}  // namespace rs
