/*
 * Splits CSV text into rows of cell strings in one pass over the characters, with a flag deciding
 * whether commas and line breaks separate cells or belong to one. Finished cells gather in a
 * pending row, which one lambda closes both at a line end and at the end of the text.
 */
#include "framework/balance/import/SheetImport.h"

namespace framework {

SheetRows ReadSheetCsv(std::string_view text) {
    SheetRows rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    bool rowHasText = false;
    std::size_t line = 1;
    const auto endRow = [&] {
        row.push_back(std::move(cell));
        cell.clear();
        // A line with nothing on it is dropped; a line holding just "" stays through rowHasText,
        // and a lone comma stays because it makes two cells.
        if (rowHasText || row.size() > 1 || !row.front().empty()) rows.push_back(std::move(row));
        row.clear();
        rowHasText = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                cell += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            quoted = true;
            rowHasText = true;
            break;
        case ',':
            row.push_back(std::move(cell));
            cell.clear();
            break;
        case '\r':
            // In a \r\n pair the \n ends the row, so the pair counts as one line; a lone \r ends
            // it itself.
            if (i + 1 < text.size() && text[i + 1] == '\n') break;
            [[fallthrough]];
        case '\n':
            endRow();
            ++line;
            break;
        default: cell += c;
        }
    }
    if (quoted) throw platform::FormatError("A quoted cell is not closed (line " + std::to_string(line) + ")");
    // Without a final line break the last row is still pending here.
    if (!cell.empty() || !row.empty() || rowHasText) endRow();
    return rows;
}

} // namespace framework
