#pragma once
// The kinds of cheat row, as stored in the scenes.

#include <cstdint>
#include <string_view>

namespace game {

enum class CheatType : std::int32_t {
    None = -1,
    Experience = 0,
    Reanimator = 1,
    Gold = 2,
    Mail = 3,
    Location = 4,
    LvlUP = 5,
    ShowOffer = 6,
    ReloadOffer = 7,
    ReloadAllOffers = 8,
    ShowAvailableOffer = 9,
    AddBattlePassLevel = 10,
    AddBattlePassExperience = 11,
    EndCurrentBattlePass = 12,
    ResetBattlePassConfigs = 13,
};

// The kind's name ("Gold"); "None" for a value outside the list.
std::string_view CheatTypeName(CheatType type);

} // namespace game
