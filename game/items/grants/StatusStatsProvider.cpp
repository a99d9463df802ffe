/*
 * Finds or creates percent modifiers by stat name, and tests names against a fixed, case-sensitive
 * list that GetStat itself does not consult.
 */
#include "game/items/grants/StatusStatsProvider.h"

namespace game {

PercentModifier& StatusStatsProvider::GetStat(std::string_view statId) {
    // The map's std::less<> allows a search by string_view, so a string is built only for a new
    // name.
    auto found = stats_.find(statId);
    if (found == stats_.end())
        found = stats_.emplace(std::string(statId), std::make_unique<PercentModifier>()).first;
    return *found->second;
}

bool StatusStatsProvider::IsKnownStat(std::string_view statId) {
    for (std::string_view known : {"Experience", "Energy", "Path", "TravelCost", "Resource", "Production"})
        if (statId == known) return true;
    return false;
}

} // namespace game
