/*
 * Solves the entry of a ray into solids in closed form, building the harder solids from the easier
 * ones. A capsule is an open cylinder plus two end spheres, and a rounded box is three stretched
 * boxes plus twelve capsules; KeepEarlier picks the first entry among the pieces. Directions must
 * have unit length, because IntoSphere leaves out the quadratic's leading coefficient and the ray
 * parameter is returned as a distance.
 */
#include "platform/physics/SweepMath.h"

#include <cmath>
#include <limits>

namespace rs::sweep {

namespace {

void KeepEarlier(std::optional<Entry>& best, const std::optional<Entry>& candidate) {
    if (candidate && (!best || candidate->distance < best->distance)) {
        best = candidate;
    }
}

}  // namespace

std::optional<Entry> IntoSphere(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& centre,
                                float radius) {
    const glm::vec3 offset = origin - centre;
    const float along = glm::dot(offset, direction);
    // Negative inside the sphere, zero on its surface, positive outside. From (-3, 0, 0) along +x
    // towards a unit sphere at the origin, along is -3, outside is 8, the discriminant is 1 and
    // the distance is 2.
    const float outside = glm::dot(offset, offset) - radius * radius;
    if (outside < 0 || (outside > 0 && along > 0)) {
        return std::nullopt;  // starts inside, or moves away
    }
    const float discriminant = along * along - outside;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const float distance = std::max(0.0f, -along - std::sqrt(discriminant));
    const glm::vec3 surface = offset + direction * distance;
    const float length = glm::length(surface);
    // With a radius of 0 the hit can fall on the centre itself, where no outward direction exists;
    // the normal then faces back along the ray.
    return Entry{distance, length > 0 ? surface / length : -direction};
}

std::optional<Entry> IntoCapsule(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& endA,
                                 const glm::vec3& endB, float radius) {
    std::optional<Entry> best;
    const glm::vec3 segment = endB - endA;
    const float length = glm::length(segment);
    // A shorter segment has no usable axis, so the end spheres alone stand for the capsule.
    if (length > 1e-6f) {
        const glm::vec3 axis = segment / length;
        const glm::vec3 offset = origin - endA;
        const glm::vec3 offsetAcross = offset - axis * glm::dot(offset, axis);
        // Dropping the parts along the axis reduces the cylinder to a circle. This vector is no
        // longer of unit length, so a stays in the quadratic, and the root is still a distance
        // along the original ray.
        const glm::vec3 directionAcross = direction - axis * glm::dot(direction, axis);
        const float a = glm::dot(directionAcross, directionAcross);
        const float b = glm::dot(offsetAcross, directionAcross);
        const float c = glm::dot(offsetAcross, offsetAcross) - radius * radius;
        const float discriminant = b * b - a * c;
        // When a is near zero the ray runs along the axis and can enter only through an end
        // sphere.
        if (a > 1e-12f && c > 0 && discriminant >= 0) {
            const float distance = (-b - std::sqrt(discriminant)) / a;
            const float height = glm::dot(offset + direction * distance, axis);
            // Beyond the ends the cylinder does not exist: a height of 2.5 on a length of 2 is
            // left to the sphere at endB.
            if (distance >= 0 && height >= 0 && height <= length) {
                best = Entry{distance, glm::normalize(offsetAcross + directionAcross * distance)};
            }
        }
    }
    KeepEarlier(best, IntoSphere(origin, direction, endA, radius));
    KeepEarlier(best, IntoSphere(origin, direction, endB, radius));
    return best;
}

std::optional<Entry> IntoBox(const glm::vec3& origin, const glm::vec3& direction,
                             const glm::vec3& halfExtents) {
    // The ray is in the box while it lies between both faces on every axis, so it enters at the
    // latest near crossing and leaves at the earliest far one. From (-3, 0, 0) along +x with half
    // extents of 1, x gives 2 and 4, y and z are skipped, and the entry is 2 with normal -x.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces is between them all the way or not at all, and dividing by
        // its direction would give infinity or NaN.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > halfExtents[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (-halfExtents[axis] - origin[axis]) / direction[axis];
        float far = (halfExtents[axis] - origin[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
    }
    if (enterAxis < 0 || enter > leave || enter < 0) {
        return std::nullopt;  // parallel inside, missed, or starting inside
    }
    glm::vec3 normal(0.0f);
    normal[enterAxis] = direction[enterAxis] > 0 ? -1.0f : 1.0f;
    return Entry{enter, normal};
}

std::optional<Entry> IntoRoundedBox(const glm::vec3& origin, const glm::vec3& direction,
                                    const glm::vec3& halfExtents, float radius) {
    std::optional<Entry> best;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 slab = halfExtents;
        // One axis grows at a time, since growing all three would square off the corners. Half
        // extents of 1 with radius 0.5 give (1.5, 1, 1), (1, 1.5, 1) and (1, 1, 1.5); the capsules
        // fill in the edges and, with their end spheres, the corners.
        slab[axis] += radius;
        KeepEarlier(best, IntoBox(origin, direction, slab));
    }
    // The twelve edges, each a capsule: four along each axis.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float su : {-1.0f, 1.0f}) {
            for (const float sv : {-1.0f, 1.0f}) {
                glm::vec3 a(0.0f);
                a[u] = su * halfExtents[u];
                a[v] = sv * halfExtents[v];
                glm::vec3 b = a;
                a[axis] = -halfExtents[axis];
                b[axis] = halfExtents[axis];
                KeepEarlier(best, IntoCapsule(origin, direction, a, b, radius));
            }
        }
    }
    return best;
}

}  // namespace rs::sweep
