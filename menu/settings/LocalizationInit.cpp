/*
 * Asks for the languages at Start and ignores the returned list.
 */
#include "menu/settings/LocalizationInit.h"

#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(LocalizationInit);

void LocalizationInit::Start() {
    rs::Localization::Languages();
}
