/*
 * Steps through UTF-8 by the length each lead byte announces. Counting, cutting and removing all
 * advance through CodepointLength, whose result is at least 1, so the loops end even on malformed
 * text.
 */
#include "platform/ui/Utf8.h"

namespace rs::Utf8 {

// The index must lie inside the text. Bytes C3 A9 give 2; a lone A9, or C3 followed by a plain
// letter, gives 1.
size_t CodepointLength(std::string_view text, size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A truncated sequence counts byte by byte.
    if (index + length > text.size()) {
        return 1;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[index + k]) & 0xC0) != 0x80) {
            return 1;
        }
    }
    return length;
}

size_t CodepointCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += CodepointLength(text, i)) {
        ++count;
    }
    return count;
}

void PopBack(std::string& text) {
    if (text.empty()) {
        return;
    }
    // Scans from the front, leaving start at the last code point's first byte.
    size_t start = 0;
    for (size_t i = 0; i < text.size(); i += CodepointLength(text, i)) {
        start = i;
    }
    text.erase(start);
}

std::string_view Prefix(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < text.size(); ++n) {
        i += CodepointLength(text, i);
    }
    return text.substr(0, i);
}

}  // namespace rs::Utf8
