#pragma once

namespace rs {

// Meshes generated in code. Sizes: box 1 on each side; sphere diameter 1; cylinder and capsule
// diameter 1 and height 2; cone base diameter 1 and height 1; plane 10 x 10 on XZ facing +Y;
// quad 1 x 1 on XY facing -Z. All are centred on the origin.
enum class PrimitiveType : int { Box = 0, Sphere, Cylinder, Capsule, Cone, Plane, Quad, Count };

}  // namespace rs
