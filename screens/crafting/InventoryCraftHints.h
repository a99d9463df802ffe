#pragma once
// The crafting checks of the inventory screens: whether a job's ingredients
// are present and its results fit, taking one round's ingredients and storing
// one round's results. A job with its own ingredient collection takes from
// it; otherwise ingredients are counted and removed over the player's
// collections and, at home, the home storage boxes.
//
// The results are checked against the collection that will receive them (the
// job's reward collection, else the player's collections), so a check that
// passes is an add that succeeds.

#include <cstdint>

namespace game {

class CraftInfo;

enum class CraftCheckResult { NotEnoughResources = 0, NotEnoughFreeSpace = 1, NotEnoughCurrency = 2, Success = 3 };

struct CraftCheckResultExtensions {
    static bool IsSuccess(CraftCheckResult result) { return result == CraftCheckResult::Success; }
};

class InventoryCraftHints {
public:
    InventoryCraftHints() = delete;

    // NotEnoughFreeSpace when the results do not fit, else Success when the
    // ingredients of all the job's rounds are present, else NotEnoughResources.
    static CraftCheckResult GetCraftState(const CraftInfo& craftInfo);
    // Whether one round's results fit where they will be stored.
    static bool CanCraft(const CraftInfo& craftInfo);
    // Whether `rounds` rounds' ingredients are present.
    static bool HasIngredients(const CraftInfo& craftInfo, std::int32_t rounds);
    // Removes one round's ingredients and marks them taken; false (nothing
    // removed) when they are not all present.
    static bool ConsumeIngredients(CraftInfo& craftInfo);
    // Adds one round's results; false (nothing added) when they do not fit.
    static bool ShowCraftHint(CraftInfo& craftInfo, bool defaultWay = true);

    // The player's count of an item, with the home storage when it is reachable.
    static std::uint32_t CountOwned(std::uint32_t itemId);
    // The shortfall of removing an amount from the player and the home storage.
    static std::uint32_t RemoveOwned(std::uint32_t itemId, std::uint32_t amount);
};

} // namespace game
