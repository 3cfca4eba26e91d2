/*
 * Passes a press on its button to the settings as idAvata; the press does nothing while parrent is
 * empty.
 */
#include "menu/settings/AvataItem.h"

#include "menu/settings/SettingControl.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(AvataItem);

void AvataItem::Start() {
    if (ThisBtn) {
        ThisBtn->onClick.Add(this, &AvataItem::callParrent);
    }
}

void AvataItem::callParrent() {
    if (SettingControl* settings = parrent.get()) {
        settings->SelectAvata(idAvata);
    }
}
