/*
 * Binds the button on its own object and passes a press to the settings as LangID and LangName,
 * doing nothing while parent is empty.
 */
#include "menu/settings/LangItem.h"

#include "menu/settings/SettingControl.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"

RS_REGISTER_COMPONENT(LangItem);

void LangItem::Start() {
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &LangItem::LangClickBtn);
    }
}

void LangItem::LangClickBtn() {
    if (SettingControl* settings = parent.get()) {
        settings->LangItemClick(LangID, LangName);
    }
}
