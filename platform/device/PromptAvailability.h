#pragma once
// Whether somebody can answer the start-up's questions in this run: true only
// while a window is open for the player. Runs without one (headless, tests,
// CI) take the answers the settings give for that case, so no question can
// hold a start that nobody sees. Main thread only.

namespace platform {

class PromptAvailability {
public:
    static bool PlayerCanAnswer();
    static void SetPlayerCanAnswer(bool value);
};

// Sets the answer for its lifetime, then the earlier one back.
class ScopedPromptAvailability {
public:
    explicit ScopedPromptAvailability(bool playerCanAnswer);
    ~ScopedPromptAvailability();
    ScopedPromptAvailability(const ScopedPromptAvailability&) = delete;
    ScopedPromptAvailability& operator=(const ScopedPromptAvailability&) = delete;

private:
    bool previous_;
};

}  // namespace platform
