#pragma once

#include "platform/render/Material.h"
#include "platform/render/PrimitiveType.h"
#include "platform/runtime/Component.h"

namespace rs {

// Draws one of the generated meshes at its object's transform. Renderers sharing a mesh and a
// texture are drawn together in one instanced call.
class MeshRenderer : public Component {
    RS_COMPONENT(MeshRenderer, Component)
public:
    PrimitiveType mesh = PrimitiveType::Box;
    Material material;
    RS_FIELDS(RS_F(mesh), RS_F(material))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rs
