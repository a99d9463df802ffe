/*
 * Reads one piece of an id list as a number and answers none for a bad piece instead of throwing,
 * which lets the walk in MakeIdList pass over it.
 */
#include "ui/utility/IdListParser.h"

#include <charconv>
#include <climits>

namespace game::utility::detail {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
}  // namespace

bool IsBlank(std::string_view text) {
    for (char c : text)
        if (!IsSpace(c)) return false;
    return true;
}

std::optional<std::int64_t> ParseId(std::string_view piece, bool wide) {
    while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
    // from_chars takes a minus but not a plus.
    if (!piece.empty() && piece.front() == '+') {
        piece.remove_prefix(1);
        // Without this test "+-5" would lose its plus and be read as -5.
        if (!piece.empty() && piece.front() == '-') return std::nullopt;
    }
    if (piece.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character that does not fit: "12x" gives 12 with the end
    // before the x, so the end is checked too.
    if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    if (!wide && (value < INT32_MIN || value > INT32_MAX)) return std::nullopt;
    return value;
}

}  // namespace game::utility::detail
