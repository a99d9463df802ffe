#pragma once
// Reads an amount typed into a number field without ever throwing. Only an
// optional minus sign followed by decimal digits is a number; anything else
// ("", "-", "12a", " 7", pasted text) is no number. A number past the int32
// range saturates, so clamping it to a dialog's bounds gives the nearer bound.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::inventory {

std::optional<std::int32_t> ParseAmount(std::string_view text);

}  // namespace game::inventory
