#pragma once
// What one terminal keeps in the preferences between openings, under keys
// prefixed by its door's unique name, so that solving or locking one terminal
// leaves every other as it was. Keys without the prefix were once shared by
// all terminals: the first terminal that finds none of its own takes them
// over and removes them.

#include <cstdint>
#include <string>

namespace game {

struct TerminalState {
    static constexpr const char* kTimeKey = "Time";
    static constexpr const char* kCloseTimeKey = "CloseTime";
    static constexpr const char* kAttemptsKey = "AttemtCount";
    static constexpr const char* kWindowKey = "CurrentWindow";

    std::int32_t timeLeft = 0;
    std::int32_t closeTime = 0;
    std::int32_t attemptsLeft = 0;
    std::int32_t currentWindow = 0;
    // A close time was stored (never while the clock had no reading).
    bool hasCloseTime = false;
    // Anything was stored for the terminal.
    bool stored = false;

    // The stored state, the given values where nothing is stored.
    static TerminalState Load(const std::string& prefix, const TerminalState& defaults);
    void Save(const std::string& prefix) const;
};

} // namespace game
