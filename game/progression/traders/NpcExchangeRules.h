#pragma once
// The rules the trader and the adventurer share for a barter blueprint: the
// player holds every required row (the bank does not count), the result rows
// fit, one full notice per result row when they do not, and the swap itself.

#include <cstdint>
#include <string>

namespace game {

class BlueprintEntity;

struct NpcExchangeRules {
    static bool HasRequiredItems(const BlueprintEntity* blueprint);
    // Publishes the inventory-full event itself when the rows do not fit.
    static bool CanReceiveResults(const BlueprintEntity* blueprint);
    static void ShowFullNotices(const BlueprintEntity& blueprint);
    // Takes the required rows and gives the result rows, in order; each text
    // lists "name:amount," per row.
    static void Swap(const BlueprintEntity& blueprint, std::string& taken, std::string& given);
    // The item's name, or its id when the catalogue lacks it.
    static std::string ItemName(std::uint32_t itemId);
};

} // namespace game
