#include "game/player/WeaponAnimationTypes.h"

#include <charconv>

namespace game {

namespace {

bool ReadInt(std::string_view text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

} // namespace

WeaponAnimationTypes WeaponAnimationTypes::Parse(std::string_view text) {
    if (text.empty()) return {};
    const std::size_t dash = text.find('-', 1);
    std::int32_t first = 0, second = 0;
    if (dash == std::string_view::npos) {
        if (!ReadInt(text, first)) return {};
    } else {
        if (text.find('-', dash + 1) != std::string_view::npos) return {};
        if (!ReadInt(text.substr(0, dash), first) || !ReadInt(text.substr(dash + 1), second)) return {};
    }
    return {first == 0 ? -1 : first, second};
}

} // namespace game
