#pragma once
// The values a legacy pack offer is described by: its state in the shop, the
// situation group it belongs to, and one tier of its progressive packs.

#include <cstdint>

#include "game/player/store/LegacyPackId.h"

namespace game {

enum class LegacyOfferState : std::int32_t {
    canShow = 0,
    inShop = 1,
    onCooldown_Bought = 2,
    onCooldown_NotBought = 3,
};

// _noMatter stands for every group in the availability question.
enum class LegacyOfferGroup : std::int32_t {
    _noMatter = 0,
    MillitaryBag = 1,
    PackForBeginner = 2,
    Revenge = 3,
    Unbreakable = 4,
    XP3Days = 5,
    SupreSetForHacking = 6,
    BunkerResearch = 7,
    Unshackled = 8,
    FrankiePack = 9,
};

// The pack offered from group level `level` (1 to 5) upwards.
struct LegacyOfferTier {
    std::int32_t level = 1;
    LegacyPackId pack = LegacyPackId::_unknown;
};

} // namespace game
