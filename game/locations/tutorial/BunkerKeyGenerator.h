#pragma once
// The bunker's code word of the day, which the terminal's word puzzle asks
// for: one word of a fixed list, drawn again once a full day (86,400 s) has
// passed on the game's trusted clock since the last draw.
//
// Stored in the preferences: "KEY_KEYWORD_IN_BUNKER" (the word) and
// "KEY_KEYWORD_IN_BUNKER_DAT" (the clock's seconds at the draw). The day is
// worked out in 64 bits so that a stored time near either end of the 32-bit
// range cannot overflow. Without a clock reading no time is stored: the word
// drawn then lasts until the clock has one.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class BunkerKeyGenerator {
public:
    static constexpr const char* kWordKey = "KEY_KEYWORD_IN_BUNKER";
    static constexpr const char* kTimeKey = "KEY_KEYWORD_IN_BUNKER_DAT";
    static constexpr std::int64_t kDaySeconds = 86'400;
    static const std::array<std::string_view, 32> kWords;

    // Whole seconds on the trusted clock; none while the time service has no reading.
    using Clock = std::function<std::optional<std::int32_t>()>;
    // The game's clock.
    static std::optional<std::int32_t> TrustedSeconds();

    static std::optional<std::string> GetStoredWord();
    // Empties the stored word (when there is one), so that the next ask draws.
    static void ClearWord();
    // Today's word: the stored one within its day, else a fresh draw.
    static std::string GetWord(const Clock& clock = TrustedSeconds);
};

} // namespace game
