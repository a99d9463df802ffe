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

// The stored first revival; the minimum date when absent or unreadable, so the
// window has passed.
platform::DateTime FirstReanimateTime() {
    const std::string text = PrefsStore::GetString(PlayerFlags::kFirstReanimateKey, "");
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return platform::DateTime::MinValue();
    return platform::DateTime::FromBinary(binary);
}

void SetShowOfferRevenge(std::int32_t value) {
    PrefsStore::SetInt(PlayerFlags::kShowOfferRevengeKey, std::clamp(value, 0, 3));
}

} // namespace

bool PlayerFlags::CanActivateRevenge() { return PrefsStore::GetInt(kCanActivateRevengeKey) == 1; }

void PlayerFlags::AdvanceReanimateOfferState() {
    // A character without a game around it (no store) has nothing to count.
    if (!PrefsStore::Tables() || CanActivateRevenge()) return;
    const std::int32_t shown = PrefsStore::GetInt(kShowOfferRevengeKey);
    const platform::DateTime now = services::TimeService::UtcNow();
    const std::int64_t since = (now.Ticks() - FirstReanimateTime().Ticks()) / platform::TimeSpan::TicksPerSecond;
    if ((shown == 1 || shown == 2) && since <= kRevengeWindowSeconds) {
        if (shown == 1) {
            SetShowOfferRevenge(2);
        } else {
            PrefsStore::DeleteKey(kFirstReanimateKey);
            PrefsStore::SetInt(kCanActivateRevengeKey, 1);
            SetShowOfferRevenge(0);
        }
        return;
    }
    if (shown >= 3) {
        SetShowOfferRevenge(shown + 1);
        return;
    }
    PrefsStore::SetString(kFirstReanimateKey, std::to_string(now.ToBinary()));
    SetShowOfferRevenge(1);
}

} // namespace game
