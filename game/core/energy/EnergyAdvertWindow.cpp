/*
 * Keeps a refill count and a start time in the preferences store and decides when the pair
 * expires. Record raises the count and stores a start if there is none; Start reads both back and
 * deletes them together once the window is over. Neither compares the count with kDailyLimit.
 */
#include "game/core/energy/EnergyAdvertWindow.h"

#include <charconv>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/Log.h"

namespace game {

bool EnergyAdvertWindow::ReadStart(platform::DateTime& start) {
    const std::string text = PrefsStore::GetString(kStartKey, "0");
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The default "0" reads as no start, and so does a number followed by other characters.
    if (error != std::errc() || end != text.data() + text.size() || binary == 0) return false;
    try {
        start = platform::DateTime::FromBinary(binary);
    } catch (const std::exception&) {
        platform::Log::Warning("[EnergyShop] The stored advert window start is unreadable: " + text);
        return false;
    }
    return start.Ticks() != 0;
}

double EnergyAdvertWindow::Start(bool trusted, platform::DateTime now, std::int32_t& count) {
    count = PrefsStore::GetInt(kCountKey, 0);
    if (!trusted) return 0;
    platform::DateTime start;
    // A missing start counts as the earliest date: the window is over.
    const double seconds = ReadStart(start)
                               ? static_cast<double>(now.Ticks() - start.Ticks()) / platform::TimeSpan::TicksPerSecond
                               : kWindowSeconds;
    // Exactly 86400 seconds already ends the window; at 86399 it is still open and the count
    // stands.
    if (seconds >= kWindowSeconds) {
        count = 0;
        PrefsStore::DeleteKey(kCountKey);
        PrefsStore::DeleteKey(kStartKey);
        return 0;
    }
    // A start later than now gives a negative age: the window and its count are kept, and the age
    // is reported as 0.
    return seconds < 0 ? 0 : seconds;
}

std::int32_t EnergyAdvertWindow::Record(bool trusted, platform::DateTime now) {
    const std::int32_t count = PrefsStore::GetInt(kCountKey, 0) + 1;
    PrefsStore::SetInt(kCountKey, count);
    // The start is written only while the key is absent, so later adverts don't push the window's
    // end back.
    if (trusted && now.Ticks() != 0 && !PrefsStore::HasKey(kStartKey))
        PrefsStore::SetString(kStartKey, std::to_string(now.ToBinary()));
    return count;
}

}  // namespace game
