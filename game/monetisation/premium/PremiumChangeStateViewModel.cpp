/*
 * Keeps one announcement row per number of days, in table order, and finds it again by that
 * number. InjectBalance relies on Find to spot repeats.
 */
#include "game/monetisation/premium/PremiumChangeStateViewModel.h"

#include "platform/runtime/Log.h"

namespace game {

void PremiumChangeStateViewModel::InjectBalance(std::vector<PremiumDaysViewConfig> rows) {
    rows_.clear();
    for (PremiumDaysViewConfig& row : rows) {
        // Find sees just the rows kept so far, so the first of a repeated number wins.
        if (Find(row.Days)) {
            platform::Log::Error("[PremiumAccount] Premium days view " + std::to_string(row.Days) +
                                     " is given twice: the later row is left out",
                                 this);
            continue;
        }
        rows_.push_back(std::move(row));
    }
}

// The pointer leads into rows_ and is valid until the next InjectBalance.
const PremiumDaysViewConfig* PremiumChangeStateViewModel::Find(std::int32_t days) const {
    for (const PremiumDaysViewConfig& row : rows_)
        if (row.Days == days) return &row;
    return nullptr;
}

} // namespace game
