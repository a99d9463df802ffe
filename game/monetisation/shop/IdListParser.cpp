#include "game/monetisation/shop/IdListParser.h"

#include <charconv>

namespace game {

std::vector<std::int32_t> IdListParser::ParseInts(std::string_view text) {
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        std::string_view piece = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) ids.push_back(value);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return ids;
}

} // namespace game
