/*
 * Saves an unreadable text under the first side key that is free or already holds it, and counts
 * each such call for the current engine. The store is passed in as functions; the shorter overload
 * binds them to PlayerPrefs.
 */
#include "framework/state/UnreadableText.h"

#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace framework {

namespace {

// The tally of one engine run. A new engine's instance slots are empty, so the
// first count of a run finds the slot unset and starts again from zero.
struct UnreadableTally {
    int count = 0;
};
UnreadableTally gTally;

void CountUnreadable() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (!engine) return;
    // The slot holds the tally's address, so a mismatch means this engine has not counted yet.
    if (engine->Instance<UnreadableTally>() != &gTally) {
        gTally.count = 0;
        engine->SetInstance(&gTally);
    }
    ++gTally.count;
}

} // namespace

int UnreadableTextsThisRun() {
    const platform::Engine* engine = platform::Engine::CurrentOrNull();
    // Does not reset the tally; a count left from an earlier engine is hidden because the slot
    // does not match.
    return engine && engine->Instance<UnreadableTally>() == &gTally ? gTally.count : 0;
}

std::string KeepUnreadableText(const UnreadableTextStore& store, std::string_view key, std::string_view text) {
    CountUnreadable();
    const std::string first = std::string(key) + "_Unreadable";
    // With "wallet_Unreadable" holding another text, the next try is "wallet_Unreadable2". An
    // existing copy is never overwritten.
    for (unsigned counter = 1;; ++counter) {
        std::string side = counter == 1 ? first : first + std::to_string(counter);
        if (!store.hasKey(side)) {
            store.setString(side, text);
            return side;
        }
        if (store.getString(side) == text) return side;
    }
}

std::string KeepUnreadableText(std::string_view key, std::string_view text) {
    const UnreadableTextStore store{
        [](const std::string& side) { return platform::PlayerPrefs::HasKey(side); },
        [](const std::string& side) { return platform::PlayerPrefs::GetString(side); },
        [](const std::string& side, std::string_view value) { platform::PlayerPrefs::SetString(side, value); }};
    return KeepUnreadableText(store, key, text);
}

bool IsEmptyRecordText(std::string_view text) {
    std::string bare;
    // "{ }" becomes "{}" and matches; an empty text matches neither form and gives false.
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') bare += c;
    return bare == "{}" || bare == "null";
}

} // namespace framework
