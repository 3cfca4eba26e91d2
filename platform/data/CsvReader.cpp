/*
 * Splits CSV text into rows of cells in one pass over the characters, with quoted telling whether
 * commas and line breaks are text or separators.
 */
#include "platform/data/CsvReader.h"

namespace rs {

std::vector<std::vector<std::string>> CsvReader::Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool rowHasContent = false;
    const auto endCell = [&] {
        row.push_back(std::move(cell));
        cell.clear();
    };
    const auto endRow = [&] {
        endCell();
        // Drops a blank line, which is one empty unquoted cell; a line holding only "" sets
        // rowHasContent and is kept as a row with one empty cell.
        if (rowHasContent || row.size() > 1 || !row.front().empty()) {
            rows.push_back(std::move(row));
        }
        row.clear();
        rowHasContent = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Looks one character ahead to tell an escaped quote from a closing one: "a""b" gives
            // a"b.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
            rowHasContent = true;
        } else if (c == ',') {
            endCell();
        } else if (c == '\n') {
            endRow();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        } else {
            cell += c;
        }
    }
    // Ends a last row that has no line break. When the text ends in a line break nothing is
    // pending, so no extra row appears.
    if (!cell.empty() || !row.empty() || rowHasContent) {
        endRow();
    }
    return rows;
}

}  // namespace rs
