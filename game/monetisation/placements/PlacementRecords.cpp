/*
 * Gives the text name of a placement type, which the model and the asset reader put in their log
 * messages.
 */
#include "game/monetisation/placements/PlacementRecords.h"

#include <array>

namespace game {

std::string_view PlacementTypeName(PlacementType type) {
    // A name's position is its enum number, so the order must follow PlacementType.
    static constexpr std::array<std::string_view, kPlacementTypeCount> names = {
        "PlacementFreeItems",  "PlacementFreeResources", "PlacementTimeBoost",  "PlacementInstantlyCraft",
        "PlacementFreeCoins",  "PlacementExpBoost",      "PlacementStatsHalf",  "PlacementStatsNearDeath",
        "ShopLotReserved_1",   "ShopLotReserved_2",      "ShopLotReserved_3",   "ShopLotReserved_4",
        "ShopLotReserved_5",   "ShopLotReserved_6",      "ShopLotReserved_7",   "ShopLotReserved_8",
        "ShopLotReserved_9",   "ShopLotReserved_10",     "GlobalMapBuyEnergy",  "DailyRewardAds",
        "CraftSpeedUp"};
    const auto index = static_cast<std::int32_t>(type);
    // A type cast from data can hold any number, such as the asset reader's -1, so both ends are
    // checked before indexing.
    return index >= 0 && index < kPlacementTypeCount ? names[static_cast<std::size_t>(index)] : std::string_view();
}

} // namespace game
