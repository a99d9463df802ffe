#pragma once
// Reads the values out of a cell written in an inner format such as "{0}x{1}":
// the numbered placeholders "{0}", "{1}", ... (numbered from 0 without gaps;
// a later number after a gap stays literal text) each take any text, as much
// as possible; everything else in the format is literal, including the
// characters patterns would treat specially. The format may match anywhere in
// the cell.

#include <string>
#include <string_view>
#include <vector>

namespace framework {

class CellFormatPattern {
public:
    // True and the placeholders' texts in number order when the cell matches;
    // false and no values otherwise.
    static bool TryParse(std::string_view text, std::string_view format, std::vector<std::string>& values,
                         bool ignoreCase = false);
    // The values; platform::FormatError("Format not compatible with value.") when
    // the cell does not match.
    static std::vector<std::string> Parse(std::string_view text, std::string_view format, bool ignoreCase = false);
};

} // namespace framework
