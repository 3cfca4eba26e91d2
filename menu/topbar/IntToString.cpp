/*
 * Forwards the padding to GetItemValue, so that the rule lives in one place.
 */
#include "menu/topbar/IntToString.h"

#include "core/services/GetItemValue.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(IntToString);

std::string IntToString::ConvertIntToString(int value, int width) {
    return GetItemValue::ConvertIntToString(value, width);
}
