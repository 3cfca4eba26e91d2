#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/PrimitiveType.h"

namespace rs {

// Builds the primitive meshes (see PrimitiveType for their sizes).
class MeshFactory {
public:
    // Detail 0 is the full mesh; 1 and 2 are coarser ones for objects that cover few pixels.
    static Mesh Build(PrimitiveType type, int detail = 0);
    static const Mesh& Shared(PrimitiveType type, int detail = 0);  // built once per process
    static constexpr int kDetailLevels = 3;

    static Mesh Box();
    static Mesh Sphere(int slices = 24, int stacks = 16);
    static Mesh Cylinder(int slices = 24);
    static Mesh Capsule(int slices = 24, int capStacks = 8);
    static Mesh Cone(int slices = 24);
    static Mesh Plane(int cells = 10);
    static Mesh Quad();
};

}  // namespace rs
