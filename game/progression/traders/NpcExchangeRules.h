#pragma once
// The rules the trader and the adventurer share for a barter blueprint: the
// player holds every required row (the bank does not count), the result rows
// fit, one full notice per result row when they do not, and the swap itself.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/Event.h"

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
    // Calls refresh whenever the player's bags gain, lose, use or split items.
    // The bags may register after the caller wakes, so each opening watches
    // the current ones; the old connections are dropped first.
    static void WatchPlayerBags(std::vector<platform::Connection>& connections, const std::function<void()>& refresh);
};

} // namespace game
