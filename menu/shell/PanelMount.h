#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// Places a screen authored in its own template (the skill tree, the equipment tab) inside a menu
// panel when the scene is built. An empty path leaves the panel as it is.
class PanelMount : public rs::Component {
    RS_COMPONENT(PanelMount, rs::Component)
public:
    std::string TemplatePath;
    RS_FIELDS(RS_F(TemplatePath))

    // The screen placed here, none while the path is empty or cannot be loaded.
    rs::GameObject* mounted() const { return mounted_.get(); }

protected:
    void Awake() override;

private:
    rs::Ref<rs::GameObject> mounted_;
};
