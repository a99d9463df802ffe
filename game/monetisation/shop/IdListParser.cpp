/*
 * Splits a text at its commas and keeps the entries that are whole integers, so "5, x,7" gives 5
 * and 7.
 */
#include "game/monetisation/shop/IdListParser.h"

#include <charconv>

namespace game {

std::vector<std::int32_t> IdListParser::ParseInts(std::string_view text) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        std::string_view entry = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t')) entry.remove_prefix(1);
        while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t')) entry.remove_suffix(1);
        // from_chars accepts a minus but no plus sign, so a leading plus is removed and "+5" reads
        // as 5.
        if (!entry.empty() && entry.front() == '+') entry.remove_prefix(1);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // from_chars stops at the first foreign character, so the end test rejects "12a"; a value
        // beyond 32 bits sets the error.
        if (!entry.empty() && error == std::errc() && end == entry.data() + entry.size()) ids.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return ids;
}

} // namespace game
