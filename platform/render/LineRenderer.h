#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

// A ribbon through a list of points that turns to face the camera. Width and colour are
// interpolated from the first point to the last.
class LineRenderer : public Component {
    RS_COMPONENT(LineRenderer, Component)
public:
    std::vector<glm::vec3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool useWorldSpace = true;  // otherwise the points are in the object's local space
    std::string texture;
    RS_FIELDS(RS_F(positions), RS_F(startWidth), RS_F(endWidth), RS_F(startColor), RS_F(endColor),
              RS_F(useWorldSpace), RS_F(texture))

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(static_cast<size_t>(count < 0 ? 0 : count)); }
    // Out-of-range indices are ignored (reads give the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<glm::vec3>& points) { positions = points; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(const glm::vec4& start, const glm::vec4& end) {
        startColor = start;
        endColor = end;
    }
    // The points in world space.
    std::vector<glm::vec3> WorldPoints() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rs
