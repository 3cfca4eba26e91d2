#include "menu/topbar/IntToString.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(IntToString);

namespace {

std::string Padded(int value, size_t width) {
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

std::string IntToString::ConvertIntToString(int value, int width) {
    switch (width) {
        case 5:
            return value >= 0 && value <= 9999 ? Padded(value, 5) : std::to_string(value);
        case 3:
            return value >= 0 && value <= 99 ? Padded(value, 3) : std::to_string(value);
        case 1:
            return std::to_string(value);
        default:
            return {};
    }
}
