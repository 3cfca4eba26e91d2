#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

class b2PolygonShape;

namespace rs {

// A convex polygon shape wrapping points (3 to 8 corners once near-duplicates are merged); none when
// the points enclose no area or need more corners than a shape holds.
std::unique_ptr<b2PolygonShape> MakeConvexPolygon(std::vector<glm::vec2> points);

}  // namespace rs
