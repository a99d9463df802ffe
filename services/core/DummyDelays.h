#pragma once
// Fake latencies for trying service start-up by hand. All are off (0 ms) in
// the running game; a development tool switches them on with Enable.

#include <array>
#include <cstdint>

#include "platform/runtime/Task.h"

namespace services {

class DummyDelays {
public:
    class DelayTask {
    public:
        explicit DelayTask(std::int32_t baseDelay) : baseDelay_(baseDelay) {}
        // Completes after the current delay, at once when it is 0.
        platform::Task<void> Delay() const;
        void Enable() { currentDelay_ = baseDelay_; }
        void Disable() { currentDelay_ = 0; }
        std::int32_t BaseDelay() const { return baseDelay_; }
        std::int32_t CurrentDelay() const { return currentDelay_; }

    private:
        std::int32_t baseDelay_;
        std::int32_t currentDelay_ = 0;
    };

    static DelayTask& NetworkDelay();    // 1000 ms: fake network operations
    static DelayTask& UserInputDelay();  // 2000 ms: fake user input
    static DelayTask& ServiceDelay();    // 100 ms: after each service's initialisation
    static std::array<DelayTask*, 3> All();

    static void Enable();
    static void Disable();
};

} // namespace services
