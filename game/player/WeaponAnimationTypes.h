#pragma once
// The animation types of the main and the second weapon; no weapon is (-1, 0).

#include <compare>
#include <cstdint>
#include <string_view>

namespace game {

struct WeaponAnimationTypes {
    std::int32_t First = -1;
    std::int32_t Second = 0;

    // A weapon's animation type text: "n" gives (n, 0), "n-m" gives (n, m); a
    // first part of 0 becomes -1; empty, unreadable or longer texts give (-1, 0).
    static WeaponAnimationTypes Parse(std::string_view text);

    friend auto operator<=>(const WeaponAnimationTypes&, const WeaponAnimationTypes&) = default;
};

} // namespace game
