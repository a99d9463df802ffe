/*
 * Reads and writes a terminal's progress as separate integers in PrefsStore, each under the
 * terminal's prefix. Load also takes over values kept under bare key names, and Read fills
 * whatever is not stored from the defaults passed in.
 */
#include "game/locations/terminal/TerminalState.h"

#include <array>

#include "game/core/prefs/PrefsStore.h"

namespace game {

namespace {

// HasAny and the clean-up in Load both walk this list, so a new saved field needs its key here as
// well as in Read and Save.
constexpr std::array<const char*, 4> kKeys = {TerminalState::kTimeKey, TerminalState::kCloseTimeKey,
                                              TerminalState::kAttemptsKey, TerminalState::kWindowKey};

std::string Key(const std::string& prefix, const char* name) { return prefix + "_" + name; }

bool HasAny(const std::string& prefix) {
    for (const char* name : kKeys)
        if (PrefsStore::HasKey(prefix.empty() ? std::string(name) : Key(prefix, name))) return true;
    return false;
}

TerminalState Read(const std::string& prefix, const TerminalState& defaults) {
    auto key = [&](const char* name) { return prefix.empty() ? std::string(name) : Key(prefix, name); };
    TerminalState state = defaults;
    state.stored = HasAny(prefix);
    state.timeLeft = PrefsStore::GetInt(key(TerminalState::kTimeKey), defaults.timeLeft);
    state.hasCloseTime = PrefsStore::HasKey(key(TerminalState::kCloseTimeKey));
    state.closeTime = PrefsStore::GetInt(key(TerminalState::kCloseTimeKey), defaults.closeTime);
    state.attemptsLeft = PrefsStore::GetInt(key(TerminalState::kAttemptsKey), defaults.attemptsLeft);
    state.currentWindow = PrefsStore::GetInt(key(TerminalState::kWindowKey), defaults.currentWindow);
    return state;
}

} // namespace

TerminalState TerminalState::Load(const std::string& prefix, const TerminalState& defaults) {
    // Bare keys are used just when this prefix has nothing stored. They are deleted once read, so
    // the first terminal to load takes them and the next one does not inherit its progress.
    if (HasAny(prefix) || !HasAny("")) return Read(prefix, defaults);
    TerminalState migrated = Read("", defaults);
    for (const char* name : kKeys) PrefsStore::DeleteKey(name);
    migrated.Save(prefix);
    return migrated;
}

void TerminalState::Save(const std::string& prefix) const {
    PrefsStore::SetInt(Key(prefix, kTimeKey), timeLeft);
    // Written only when known, because Read takes the mere presence of this key as proof of a
    // close time.
    if (hasCloseTime) PrefsStore::SetInt(Key(prefix, kCloseTimeKey), closeTime);
    PrefsStore::SetInt(Key(prefix, kAttemptsKey), attemptsLeft);
    PrefsStore::SetInt(Key(prefix, kWindowKey), currentWindow);
}

} // namespace game
