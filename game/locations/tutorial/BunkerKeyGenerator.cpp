/*
 * Hands out the bunker's word from the preferences and draws a new one when the stored word is
 * missing, empty or a day old. GetWord reads the clock and the stored word first, then either
 * returns that word or draws; a draw saves the word and, given a clock reading, its time.
 * ClearWord leaves the time alone.
 */
#include "game/locations/tutorial/BunkerKeyGenerator.h"

#include "game/core/manager/GameManagerTimeController.h"
#include "game/core/prefs/PrefsStore.h"
#include "platform/runtime/Random.h"

namespace game {

const std::array<std::string_view, 32> BunkerKeyGenerator::kWords = {
    "Anchor", "Badger", "Beacon", "Bramble", "Canyon", "Cinder", "Compass", "Copper",
    "Falcon", "Glacier", "Granite", "Harbor", "Hollow", "Juniper", "Kestrel", "Lantern",
    "Marble", "Meadow", "Nettle", "Orchard", "Pepper", "Quarry", "Raven", "Saddle",
    "Shelter", "Spruce", "Thistle", "Timber", "Tunnel", "Walnut", "Willow", "Zephyr"};

std::optional<std::int32_t> BunkerKeyGenerator::TrustedSeconds() {
    if (!GameManagerTimeController::HasTrustedTime()) return std::nullopt;
    return GameManagerTimeController::CurrentDateSeconds();
}

std::optional<std::string> BunkerKeyGenerator::GetStoredWord() {
    if (!PrefsStore::HasKey(kWordKey)) return std::nullopt;
    return PrefsStore::GetString(kWordKey);
}

void BunkerKeyGenerator::ClearWord() {
    if (PrefsStore::HasKey(kWordKey)) PrefsStore::SetString(kWordKey, "");
}

std::string BunkerKeyGenerator::GetWord(const Clock& clock) {
    const std::optional<std::int32_t> now = clock ? clock() : std::nullopt;
    const std::optional<std::string> stored = GetStoredWord();
    // An emptied word counts as none, which is how ClearWord forces a draw even within the day.
    const bool haveWord = stored && !stored->empty();
    if (!now) {
        if (haveWord) return *stored;
    } else {
        // With no time stored this reads 0, so a word drawn without a clock is replaced at the
        // first reading of 86,400 or more.
        std::int64_t drawnAt = PrefsStore::GetInt(kTimeKey, 0);
        // A clock set back before the draw starts the day again from now.
        if (*now < drawnAt) {
            drawnAt = *now;
            PrefsStore::SetInt(kTimeKey, *now);
        }
        // A word drawn at 100,000 still holds at 186,399 and is redrawn at 186,400. After a clock
        // set back the difference is 0, so an existing word stays.
        if (static_cast<std::int64_t>(*now) - drawnAt < kDaySeconds && haveWord) return *stored;
    }
    const int index = platform::Random::Range(0, static_cast<int>(kWords.size()));
    std::string word(kWords[static_cast<std::size_t>(index)]);
    PrefsStore::SetString(kWordKey, word);
    if (now) PrefsStore::SetInt(kTimeKey, *now);
    return word;
}

} // namespace game
