#include "game/actors/spawning/MobTierBalance.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace game {

MobTierBalance::MobTierBalance() : config_{{1, 0}, {2, 11}, {3, 31}, {4, 51}, {5, 71}} {}

std::vector<std::string> MobTierBalance::Problems(const std::vector<TierConfig>& rows) {
    std::vector<std::string> problems;
    if (rows.empty()) problems.push_back(std::string(kTable) + ": the table has no row, so no level has a tier");
    else if (std::none_of(rows.begin(), rows.end(), [](const TierConfig& row) { return row.MinLevel < 1; })) {
        const auto lowest = std::min_element(rows.begin(), rows.end(), [](const TierConfig& a, const TierConfig& b) {
            return a.MinLevel < b.MinLevel;
        });
        problems.push_back(std::string(kTable) + " row " + std::to_string(lowest - rows.begin()) +
                           ", field MinLevel: the lowest MinLevel is " + std::to_string(lowest->MinLevel) +
                           ", so level 1 has no tier; one row needs a MinLevel below 1");
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Tier < 1)
            problems.push_back(std::string(kTable) + " row " + std::to_string(i) + ", field Tier: " +
                               std::to_string(rows[i].Tier) + " is no tier (tiers start at 1)");
    return problems;
}

void MobTierBalance::InjectBalance(std::vector<TierConfig> collection) {
    const std::vector<std::string> problems = Problems(collection);
    if (!problems.empty()) {
        std::string message = "[MobTierBalance] The tier table is refused; the one held before stays:";
        for (const std::string& problem : problems) message += "\n  " + problem;
        platform::Log::Error(message);
        return;
    }
    config_ = std::move(collection);
}

std::optional<std::int32_t> MobTierBalance::TierForLevel(const std::vector<TierConfig>& rows, std::int32_t level) {
    std::optional<std::int32_t> tier;
    for (const TierConfig& row : rows)
        if (row.MinLevel < level) tier = row.Tier;
    return tier;
}

} // namespace game
