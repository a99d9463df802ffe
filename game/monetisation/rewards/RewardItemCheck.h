#pragma once
// Whether a reward item row can be paid: its action is one the rewards
// controller grants, the two item actions name an item of the catalogue, and
// a premium count in days fits in 32-bit minutes. The controller checks the
// table when it loads (every refused row logged with table, row and field) and
// each item again when it grants it, so a refused row is never half paid.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/crafting/CraftingContentCheck.h"
#include "game/items/RewardRows.h"

namespace game {

class IRewardReceivers;

inline constexpr const char* kRewardItemsTable = "game.RewardItem.json";
inline constexpr std::int32_t kMinutesPerDay = 1440;

// "ADD_GOLD" and so on; "out of range" for a value that names no action.
const char* RewardActionName(RewardActionType action);

// Why the row cannot be paid (table kRewardItemsTable, the given row); none
// when it can. Item names are looked up through the receivers' catalogue.
std::optional<CraftingContentProblem> CheckRewardItem(const RewardItem& item, std::size_t row,
                                                      IRewardReceivers& receivers);
// Every refused row of the table, in table order.
std::vector<CraftingContentProblem> CheckRewardItems(const std::vector<RewardItem>& items, IRewardReceivers& receivers);

} // namespace game
