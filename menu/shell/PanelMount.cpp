/*
 * Instantiates the configured screen as a child of this panel on waking. The kept reference stops
 * a second mount, and a template that cannot be loaded is logged and leaves the panel empty.
 */
#include "menu/shell/PanelMount.h"

#include "platform/data/Assets.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(PanelMount);

void PanelMount::Awake() {
    if (TemplatePath.empty() || mounted_) {
        return;
    }
    const rs::GameObject* screen = rs::Assets::LoadTemplate(TemplatePath);
    if (screen == nullptr) {
        rs::DevLog().error("the menu panel {} cannot load its screen {}", gameObject()->name(), TemplatePath);
        return;
    }
    mounted_ = rs::Instantiate(screen, transform());
}
