/*
 * Turns an inner cell format into a regular expression and reads the placeholder texts back out of
 * its capture groups. Compile escapes the literal runs and records which placeholder each group
 * fills; TryParse runs the search and reorders the captures by number, and Parse turns a mismatch
 * into an exception.
 */
#include "framework/balance/import/CellFormatPattern.h"

#include <regex>

#include "platform/runtime/Errors.h"

namespace framework {
namespace {

constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{})";

std::string Escaped(std::string_view literal) {
    std::string out;
    for (char c : literal) {
        if (kSpecial.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

struct CompiledFormat {
    std::string pattern;
    // For each capture group, in pattern order, the placeholder number it fills.
    std::vector<int> groupNumbers;
    int placeholders = 0;
};

// "{0}x{1}" compiles to "(.*)x(.*)" with groupNumbers 0, 1. The groups are greedy, so "3x4x5"
// gives "3x4" and "5".
CompiledFormat Compile(std::string_view format) {
    CompiledFormat compiled;
    // How many placeholders are numbered without a gap from 0.
    while (format.find("{" + std::to_string(compiled.placeholders) + "}") != std::string_view::npos)
        ++compiled.placeholders;
    std::size_t literalStart = 0;
    std::size_t at = 0;
    while (at < format.size()) {
        int number = -1;
        std::size_t length = 0;
        if (format[at] == '{')
            for (int n = 0; n < compiled.placeholders; ++n) {
                // The closing brace is part of the comparison, so "{1}" is not found at the start
                // of "{10}".
                const std::string placeholder = "{" + std::to_string(n) + "}";
                if (format.substr(at, placeholder.size()) == placeholder) {
                    number = n;
                    length = placeholder.size();
                    break;
                }
            }
        if (number < 0) {
            // literalStart stays put, so the whole literal run is escaped in one piece at the next
            // placeholder or at the end.
            ++at;
            continue;
        }
        compiled.pattern += Escaped(format.substr(literalStart, at - literalStart));
        compiled.pattern += "(.*)";
        compiled.groupNumbers.push_back(number);
        at += length;
        literalStart = at;
    }
    compiled.pattern += Escaped(format.substr(literalStart));
    return compiled;
}

} // namespace

bool CellFormatPattern::TryParse(std::string_view text, std::string_view format, std::vector<std::string>& values,
                                 bool ignoreCase) {
    values.clear();
    const CompiledFormat compiled = Compile(format);
    auto flags = std::regex::ECMAScript;
    if (ignoreCase) flags |= std::regex::icase;
    const std::regex pattern(compiled.pattern, flags);
    // A named copy is needed because match holds iterators into it until the captures are copied
    // out.
    const std::string subject(text);
    std::smatch match;
    if (!std::regex_search(subject, match, pattern)) return false;
    // A placeholder written twice keeps its last capture.
    std::vector<std::string> found(static_cast<std::size_t>(compiled.placeholders));
    // Group 0 is the whole match, hence the + 1. With "{1}-{0}", the text "a-b" gives values "b",
    // "a".
    for (std::size_t group = 0; group < compiled.groupNumbers.size(); ++group)
        if (match[group + 1].matched) found[static_cast<std::size_t>(compiled.groupNumbers[group])] = match[group + 1].str();
    values = std::move(found);
    return true;
}

std::vector<std::string> CellFormatPattern::Parse(std::string_view text, std::string_view format, bool ignoreCase) {
    std::vector<std::string> values;
    if (!TryParse(text, format, values, ignoreCase)) throw platform::FormatError("Format not compatible with value.");
    return values;
}

} // namespace framework
