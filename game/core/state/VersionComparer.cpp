/*
 * Cuts both version texts at their dots into views and walks the pieces in step, parsing a pair of
 * components only when the walk reaches it.
 */
#include "game/core/state/VersionComparer.h"

#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"

namespace game {

namespace {

// The parts are views into the caller's text, which must outlive them. There is always at least
// one part, since an empty text gives a single empty one.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

} // namespace

std::optional<bool> VersionComparer::IsOlderOrSame(std::string_view version, std::string_view otherVersion) {
    if (version == otherVersion) return true;
    const auto mine = Split(version);
    const auto other = Split(otherVersion);
    // The first differing pair ends the walk, so later components are never parsed: "1.2.x"
    // against "1.3.0" gives true at 2 < 3.
    for (std::size_t i = 0; i < mine.size() && i < other.size(); ++i) {
        std::int32_t a = 0;
        std::int32_t b = 0;
        if (!platform::TryParseInt(mine[i], a) || !platform::TryParseInt(other[i], b)) {
            platform::Log::Error("[VersionComparer] Cannot compare versions '" + std::string(version) + "' and '" +
                                 std::string(otherVersion) + "'");
            return std::nullopt;
        }
        if (a != b) return a < b;
    }
    // Reached only when all shared components are equal, as with "0.1" against "0.1.4", where 2 <
    // 3 gives true.
    return mine.size() < other.size();
}

} // namespace game
