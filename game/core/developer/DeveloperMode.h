#pragma once
// Whether this run is a developer's: `hollowfield --developer` switches it on
// before the first scene loads. The developer tools add currencies and force
// crashes, so every one of them stands on a developer canvas that removes
// itself from a player's run (DeveloperCanvas).

namespace game {

struct DeveloperMode {
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
};

// Switches developer mode for its lifetime, then back (tests).
class ScopedDeveloperMode {
public:
    explicit ScopedDeveloperMode(bool enabled) : previous_(DeveloperMode::IsEnabled()) {
        DeveloperMode::SetEnabled(enabled);
    }
    ~ScopedDeveloperMode() { DeveloperMode::SetEnabled(previous_); }
    ScopedDeveloperMode(const ScopedDeveloperMode&) = delete;
    ScopedDeveloperMode& operator=(const ScopedDeveloperMode&) = delete;

private:
    bool previous_;
};

} // namespace game
