#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rs {

// Rows of comma-separated cells: cells in double quotes may hold commas, line breaks and
// doubled quotes; a leading UTF-8 byte-order mark is dropped; LF and CRLF both end a row.
class CsvReader {
public:
    static std::vector<std::vector<std::string>> Parse(std::string_view text);
};

}  // namespace rs
