/*
 * Keeps the premium state and the bonus rows handed in through the two Inject methods, and repairs
 * or drops what is out of range on the way in. SetPremium, Reset and AddPending alter the state
 * and then go through Changed, which saves before it notifies. TakePending does neither, so its
 * caller has to follow it with a change that saves.
 */
#include "game/monetisation/premium/PremiumAccountModel.h"

#include <string>
#include <utility>

#include "game/items/grants/StatusStatsProvider.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

namespace game {

void PremiumAccountModel::InjectData(PremiumAccountData data) {
    data_ = data;
    if (data_.PendingMinutes < 0) data_.PendingMinutes = 0;
    // Only the end is zeroed here: IsPremiumBought stays as loaded, so a bought premium then has
    // an end of 0.
    if (data_.PremiumLifeCycle < 0 || data_.PremiumLifeCycle > platform::DateTime::MaxTicks) {
        platform::Log::Error(std::string(kTag) + " The saved premium end " + std::to_string(data_.PremiumLifeCycle) +
                                 " is no date: the premium ends at the next check",
                             this);
        data_.PremiumLifeCycle = 0;
    }
}

void PremiumAccountModel::InjectBalance(std::vector<PremiumConfig> rows) {
    configs_.clear();
    for (PremiumConfig& row : rows) {
        if (!StatusStatsProvider::IsKnownStat(row.StatName)) {
            platform::Log::Error(std::string(kTag) + " Premium bonus " + std::to_string(row.BonusId) +
                                     " names the unknown stat \"" + row.StatName + "\": the row is left out",
                                 this);
            continue;
        }
        configs_.push_back(std::move(row));
    }
}

void PremiumAccountModel::SetPremium(std::int64_t endTicks) {
    data_.IsPremiumBought = true;
    data_.PremiumLifeCycle = endTicks;
    Changed();
}

void PremiumAccountModel::Reset() {
    data_.IsPremiumBought = false;
    data_.PremiumLifeCycle = 0;
    Changed();
}

void PremiumAccountModel::AddPending(std::int64_t minutes) {
    data_.PendingMinutes += minutes;
    Changed();
}

// With 90 minutes pending, the first call returns 90 and a second one 0, so the same minutes are
// not granted twice.
std::int64_t PremiumAccountModel::TakePending() { return std::exchange(data_.PendingMinutes, 0); }

void PremiumAccountModel::Changed() {
    // Saved first, so that listeners run when the new state has already been serialized.
    Serialize();
    stateChanged.Invoke();
}

} // namespace game
