/*
 * Lists each light while it is enabled and picks the earliest one still listed; later lights wait
 * until it is disabled.
 */
#include "platform/render/Light.h"

#include "platform/render/ComponentList.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(Light);

void Light::OnEnable() {
    ComponentList<Light>::Add(this);
}
void Light::OnDisable() {
    ComponentList<Light>::Remove(this);
}

Light* Light::active() {
    const auto& all = ComponentList<Light>::All();
    return all.empty() ? nullptr : all.front();
}

}  // namespace rs
