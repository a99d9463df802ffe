/*
 * Provides three shared, switchable waits, each a function-local static returned by reference, so
 * that switching one affects every user of it.
 */
#include "services/core/DummyDelays.h"

#include "platform/runtime/TaskUtilities.h"

namespace services {

platform::Task<void> DummyDelays::DelayTask::Delay() const {
    // Zero is the state before Enable and after Disable, and it skips the timer altogether.
    if (currentDelay_ <= 0) return platform::CompletedTask();
    return platform::Delay(currentDelay_);
}

DummyDelays::DelayTask& DummyDelays::NetworkDelay() {
    static DelayTask delay(1000);
    return delay;
}
DummyDelays::DelayTask& DummyDelays::UserInputDelay() {
    static DelayTask delay(2000);
    return delay;
}
DummyDelays::DelayTask& DummyDelays::ServiceDelay() {
    static DelayTask delay(100);
    return delay;
}
std::array<DummyDelays::DelayTask*, 3> DummyDelays::All() { return {&NetworkDelay(), &UserInputDelay(), &ServiceDelay()}; }

// Copies each base delay into the current one, so the network delay goes from 0 to 1000; Disable
// leaves the base untouched for the next Enable.
void DummyDelays::Enable() {
    for (DelayTask* delay : All()) delay->Enable();
}
void DummyDelays::Disable() {
    for (DelayTask* delay : All()) delay->Disable();
}

} // namespace services
