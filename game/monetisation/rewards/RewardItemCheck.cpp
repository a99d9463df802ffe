/*
 * Decides whether a reward row can be paid, before anything is granted. CheckRewardItem switches
 * on the action and returns the first problem it finds, or none; the item actions also ask the
 * receivers' catalogue for the name. CheckRewardItems runs the same test over a whole table, so
 * loading and granting follow one set of rules. Nothing here changes state or writes to the log.
 */
#include "game/monetisation/rewards/RewardItemCheck.h"

#include <cstdint>
#include <limits>

#include "game/monetisation/rewards/RewardReceivers.h"

namespace game {

const char* RewardActionName(RewardActionType action) {
    switch (action) {
    case RewardActionType::NONE: return "NONE";
    case RewardActionType::ADD_ITEM: return "ADD_ITEM";
    case RewardActionType::ADD_GOLD: return "ADD_GOLD";
    case RewardActionType::REMOVE_ADS: return "REMOVE_ADS";
    case RewardActionType::CRAFT_ADD_SELECTED_ITEM: return "CRAFT_ADD_SELECTED_ITEM";
    case RewardActionType::CRAFT_FORCE_START: return "CRAFT_FORCE_START";
    case RewardActionType::ADD_EXP_TIME: return "ADD_EXP_TIME";
    case RewardActionType::ADD_ENERGY: return "ADD_ENERGY";
    case RewardActionType::ADD_ENERGY_TIME: return "ADD_ENERGY_TIME";
    case RewardActionType::ADD_REVIVAL_KIT: return "ADD_REVIVAL_KIT";
    case RewardActionType::ADD_LOOTBOX: return "ADD_LOOTBOX";
    case RewardActionType::ADD_PROVISION: return "ADD_PROVISION";
    case RewardActionType::ADD_PREMIUM: return "ADD_PREMIUM";
    case RewardActionType::ADD_ITEM_TO_INVENTORY: return "ADD_ITEM_TO_INVENTORY";
    case RewardActionType::DISABLE_AD: return "DISABLE_AD";
    case RewardActionType::ADD_PREMIUM_MINUTES: return "ADD_PREMIUM_MINUTES";
    case RewardActionType::ADD_BATTLEPASS_LEVEL: return "ADD_BATTLEPASS_LEVEL";
    case RewardActionType::ADD_BATTLEPASS_EXPERIENCE: return "ADD_BATTLEPASS_EXPERIENCE";
    case RewardActionType::BATTLEPASS_PREMIUM: return "BATTLEPASS_PREMIUM";
    }
    // Reached when the number matches no enumerator, as can happen with a value cast from data.
    // The switch has no default, so a compiler can warn when a new enumerator lacks a name here.
    return "out of range";
}

std::optional<CraftingContentProblem> CheckRewardItem(const RewardItem& item, std::size_t row,
                                                      IRewardReceivers& receivers) {
    const auto problem = [&](const char* field, std::string message) {
        return CraftingContentProblem{kRewardItemsTable, row, field, std::move(message)};
    };
    const auto value = static_cast<std::int32_t>(item.ActionType);
    switch (item.ActionType) {
    // The refused actions need cases of their own, because the default below tests only the
    // numeric range and would not tell them from actions that can be paid.
    case RewardActionType::REMOVE_ADS:
        return problem("ActionType", "REMOVE_ADS is not supported (the ads are turned off by DISABLE_AD)");
    case RewardActionType::CRAFT_ADD_SELECTED_ITEM:
        return problem("ActionType", "CRAFT_ADD_SELECTED_ITEM is not supported (a craft paid by an ad is not built)");
    case RewardActionType::CRAFT_FORCE_START:
        return problem("ActionType", "CRAFT_FORCE_START is not supported (a free craft of resources is not built)");
    case RewardActionType::ADD_ITEM:
    case RewardActionType::ADD_ITEM_TO_INVENTORY:
        // While the catalogue cannot be reached the lookup finds nothing, so the row is refused
        // just as if the name were wrong.
        if (!receivers.FindItemId(item.ItemName)) return problem("ItemName", "names no item: " + item.ItemName);
        return std::nullopt;
    case RewardActionType::ADD_PREMIUM: {
        // Multiplied in 64 bits so that the product itself cannot overflow before it is tested.
        // 1491308 days make 2147483520 minutes and pass; 1491309 days make 2147484960 and are
        // refused. This lets the controller multiply in 32 bits when it pays the row.
        const std::int64_t minutes = static_cast<std::int64_t>(item.Count) * kMinutesPerDay;
        if (minutes > std::numeric_limits<std::int32_t>::max() || minutes < std::numeric_limits<std::int32_t>::min())
            return problem("Count", std::to_string(item.Count) + " days of premium are more minutes than 32 bits hold");
        return std::nullopt;
    }
    default:
        // BATTLEPASS_PREMIUM is the upper bound, so an action numbered above it is refused until
        // this test is changed. An action added inside the range passes here and also needs a case
        // in RewardsController::AddItem, whose default pays nothing.
        if (value < 1 || value > static_cast<std::int32_t>(RewardActionType::BATTLEPASS_PREMIUM))
            return problem("ActionType", "is out of range (1 to 18): " + std::to_string(value));
        return std::nullopt;
    }
}

std::vector<CraftingContentProblem> CheckRewardItems(const std::vector<RewardItem>& items, IRewardReceivers& receivers) {
    std::vector<CraftingContentProblem> problems;
    // A row adds at most one problem, because the check stops at its first; a second fault in the
    // same row shows only once the first is mended.
    for (std::size_t row = 0; row < items.size(); ++row)
        if (auto problem = CheckRewardItem(items[row], row, receivers)) problems.push_back(std::move(*problem));
    return problems;
}

} // namespace game
