/*
 * Copies an interface object next to its source; a missing source or a failed copy yields null,
 * which callers must expect.
 */
#include "progression/ui/UI.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace Corvex_UI {

rs::GameObject* UI::Clone(const rs::GameObject* source, const std::string& name, const glm::vec3& offset) {
    if (!source) {
        return nullptr;
    }
    rs::GameObject* copy = rs::Instantiate(source, source->transform()->parent());
    if (!copy) {
        return nullptr;
    }
    copy->SetName(name.empty() ? source->name() : name);
    // Both share a parent, so the offset is in its space: a source at x 10 with offset 5 puts the
    // copy at 15.
    copy->transform()->SetLocalPosition(source->transform()->localPosition() + offset);
    copy->transform()->SetLocalScale(glm::vec3(1.0f));
    return copy;
}

}  // namespace Corvex_UI
