/*
 * Maps named flags onto integer and text entries of PrefsStore, except the map flag, which is a
 * variable of the process and starts false on each run. Without an entry, or without bound tables,
 * the getters work from 0, an empty text or an absent key; the setters that write to the store
 * throw when no tables are bound. AdvanceReanimateOfferState ties three entries together: a
 * counter, the time of the first counted revival and the flag that ends the counting.
 */
#include "game/core/prefs/PlayerFlags.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/DateTime.h"
#include "services/time/TimeService.h"

namespace game {

bool PlayerFlags::WereHomesEnemiesKilled() { return PrefsStore::GetInt(kHomesEnemiesKey) != 0; }

void PlayerFlags::SetWereHomesEnemiesKilled(bool value) { PrefsStore::SetInt(kHomesEnemiesKey, value ? 1 : 0); }

namespace {
bool mapSeen = false;
} // namespace

bool PlayerFlags::MapSeen() { return mapSeen; }
void PlayerFlags::SetMapSeen(bool value) { mapSeen = value; }

bool PlayerFlags::WasEnteredInRaidsLocation() { return PrefsStore::HasKey(kRaidsKey); }
bool PlayerFlags::ArrivedToBunker() { return PrefsStore::HasKey(kArrivalKey); }

bool PlayerFlags::WasInHomeLocation() { return PrefsStore::GetInt(kFirstTimeInHomeKey) > 0; }
bool PlayerFlags::IsExactlyFirstTimeInHomeLocation() { return PrefsStore::GetInt(kFirstTimeInHomeKey) == 1; }
void PlayerFlags::SetIsFirstTimeInHomeLocation(bool value) { PrefsStore::SetInt(kFirstTimeInHomeKey, value ? 1 : 2); }

std::int32_t PlayerFlags::ChargeUnshackled() { return PrefsStore::GetInt(kWasDiedKey); }
void PlayerFlags::SetChargeUnshackled(std::int32_t value) { PrefsStore::SetInt(kWasDiedKey, value); }

bool PlayerFlags::UseLastReanimator() { return PrefsStore::GetInt(kUseLastReanimatorKey) == 1; }
void PlayerFlags::SetUseLastReanimator(bool value) { PrefsStore::SetInt(kUseLastReanimatorKey, value ? 1 : 0); }

// The window has passed for the minimum date.
platform::DateTime PlayerFlags::FirstReanimateTime() {
    const std::string text = PrefsStore::GetString(kFirstReanimateKey, "");
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be one number: "12x" parses as 12 but stops before the end, so it counts
    // as unreadable.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return platform::DateTime::MinValue();
    return platform::DateTime::FromBinary(binary);
}

void PlayerFlags::SetFirstReanimateTime(platform::DateTime date) {
    PrefsStore::SetString(kFirstReanimateKey, std::to_string(date.ToBinary()));
}

std::int32_t PlayerFlags::ShowOfferRevenge() { return PrefsStore::GetInt(kShowOfferRevengeKey); }

void PlayerFlags::SetShowOfferRevenge(std::int32_t value) {
    PrefsStore::SetInt(kShowOfferRevengeKey, std::clamp(value, 0, 3));
}

bool PlayerFlags::CanActivateRevenge() { return PrefsStore::GetInt(kCanActivateRevengeKey) == 1; }
void PlayerFlags::SetCanActivateRevenge(bool value) { PrefsStore::SetInt(kCanActivateRevengeKey, value ? 1 : 0); }

// Revivals at 0, 600 and 1500 seconds: the first stores its time and count 1, the second sets 2,
// the third sets the flag and puts the count back to 0. Had the third come at 1900, it would have
// started a new count at 1 with its own time.
void PlayerFlags::AdvanceReanimateOfferState() {
    // A character without a game around it (no store) has nothing to count.
    if (!PrefsStore::Tables() || CanActivateRevenge()) return;
    const std::int32_t shown = PrefsStore::GetInt(kShowOfferRevengeKey);
    const platform::DateTime now = services::TimeService::UtcNow();
    // Whole seconds, fraction dropped: 1800.9 becomes 1800 and is still within the window. A
    // missing time reads as the minimum date, which makes the gap far too long and so restarts the
    // count.
    const std::int64_t since = (now.Ticks() - FirstReanimateTime().Ticks()) / platform::TimeSpan::TicksPerSecond;
    if ((shown == 1 || shown == 2) && since <= kRevengeWindowSeconds) {
        if (shown == 1) {
            SetShowOfferRevenge(2);
        } else {
            PrefsStore::DeleteKey(kFirstReanimateKey);
            SetCanActivateRevenge(true);
            SetShowOfferRevenge(0);
        }
        return;
    }
    if (shown >= 3) {
        SetShowOfferRevenge(shown + 1);
        return;
    }
    SetFirstReanimateTime(now);
    SetShowOfferRevenge(1);
}

} // namespace game
