#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rs {

// Small helpers for UTF-8 text: code points are never split.
namespace Utf8 {

// Length in bytes of the code point starting at text[index] (1 for a stray byte).
size_t CodepointLength(std::string_view text, size_t index);
size_t CodepointCount(std::string_view text);
// Removes the last code point.
void PopBack(std::string& text);
// The first count code points.
std::string_view Prefix(std::string_view text, size_t count);

}  // namespace Utf8

}  // namespace rs
