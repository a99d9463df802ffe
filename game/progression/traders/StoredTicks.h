#pragma once
// The NPCs' stored moments: decimal text of 100-ns ticks since the Unix epoch
// under a preferences key. A key never written reads "-1", which is always
// past, and so does text that is not a number.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/GameClock.h"
#include "game/core/prefs/PrefsStore.h"

namespace game {

struct StoredTicks {
    static constexpr std::int64_t kPerSecond = 10'000'000;
    static constexpr const char* kNever = "-1";

    static std::int64_t Now() { return GameClock::NowTicksStatic(); }
    static std::int64_t Read(std::string_view key) {
        const std::string text = PrefsStore::GetString(key, kNever);
        std::int64_t value = -1;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? value : -1;
    }
    static void Write(std::string_view key, std::int64_t ticks) { PrefsStore::SetString(key, std::to_string(ticks)); }
    // The stored moment minus now; zero or less once it has passed.
    static std::int64_t Left(std::string_view key) { return Read(key) - Now(); }
    static bool IsPast(std::string_view key) { return Left(key) <= 0; }
};

} // namespace game
