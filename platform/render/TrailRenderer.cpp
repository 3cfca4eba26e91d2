/*
 * Records where an object has been as timestamped points for a ribbon. LateUpdate drops expired
 * points and then may add one, while WorldPoints and AgeFraction present them under the same
 * indices.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

namespace rs {

RS_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::OnEnable() {
    Clear();
    ComponentList<TrailRenderer>::Add(this);
}

void TrailRenderer::OnDisable() {
    ComponentList<TrailRenderer>::Remove(this);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Runs before the emitting check, so an existing trail still ages away after emission stops.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > static_cast<double>(time); });
    if (!emitting) {
        return;
    }
    const glm::vec3 here = transform()->position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
    }
}

std::vector<glm::vec3> TrailRenderer::WorldPoints() const {
    std::vector<glm::vec3> world;
    world.reserve(points_.size() + 1);
    for (const Point& p : points_) {
        world.push_back(p.position);
    }
    if (emitting && !points_.empty()) {
        world.push_back(transform()->position());
    }
    return world;
}

float TrailRenderer::AgeFraction(size_t index) const {
    // The live position that WorldPoints appends has index points_.size(), so it lands here and
    // counts as new. The time check also avoids dividing by zero.
    if (index >= points_.size() || time <= 0.0f) {
        return 0.0f;
    }
    const double age = Time::timeAsDouble() - points_[index].born;
    return std::clamp(static_cast<float>(age / static_cast<double>(time)), 0.0f, 1.0f);
}

}  // namespace rs
