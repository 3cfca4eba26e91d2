/*
 * Keeps a text in step with the current language. The listener exists only between enable and
 * disable, so a language change during a disabled spell is missed and the refresh in OnEnable
 * catches up.
 */
#include "menu/shell/MenuTerm.h"

#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Text.h"

RS_REGISTER_COMPONENT(MenuTerm);

void MenuTerm::Awake() {
    Refresh();
}

void MenuTerm::OnEnable() {
    rs::Localization::LanguageChanged.Add(this, &MenuTerm::Refresh);
    Refresh();
}

void MenuTerm::OnDisable() {
    rs::Localization::LanguageChanged.Remove(this, &MenuTerm::Refresh);
}

void MenuTerm::Refresh() {
    if (rs::Text* text = gameObject()->GetComponent<rs::Text>(); text != nullptr && !Term.empty()) {
        text->text = rs::Localization::Get(Term);
    }
}
