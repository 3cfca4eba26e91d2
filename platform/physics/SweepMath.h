#pragma once

#include <optional>

#include <glm/glm.hpp>

// Exact first-contact distances of a ray (unit direction) with simple solids; a sphere cast is a
// ray against the solid grown by the sphere's radius. None when the ray misses or starts inside.
namespace rs::sweep {

struct Entry {
    float distance = 0;
    glm::vec3 normal{0.0f};  // outward, where the ray enters
};

std::optional<Entry> IntoSphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& centre,
                                float radius);
std::optional<Entry> IntoCapsule(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& endA,
                                 const glm::vec3& endB, float radius);
// A box centred on the origin along the axes.
std::optional<Entry> IntoBox(const glm::vec3& origin, const glm::vec3& direction,
                             const glm::vec3& halfExtents);
// The same box with its surface pushed out by radius (edges and corners rounded).
std::optional<Entry> IntoRoundedBox(const glm::vec3& origin, const glm::vec3& direction,
                                    const glm::vec3& halfExtents, float radius);

}  // namespace rs::sweep
