#pragma once
#include <cstdint>
#include <string_view>

#include "platform/runtime/Task.h"

namespace services {

class ServicesManager;

// The clocks the time service and its behaviours read; the engine's in the
// game, a manual one in tests.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    // Real seconds since start, unaffected by the time scale.
    virtual double RealtimeSinceStartup() const = 0;
    // This frame's unscaled duration in seconds.
    virtual float UnscaledDeltaTime() const = 0;
};

// Where the time service's clock comes from. Times are milliseconds since
// 1970-01-01 on the device's local wall-clock line (local time counted as if
// it were UTC), so daily boundaries fall at local midnight.
class ITimeServiceBehaviour {
public:
    virtual ~ITimeServiceBehaviour() = default;
    virtual std::int64_t GetTime() = 0;
    virtual platform::Task<bool> Initialize() = 0;
    // The id content chooses the behaviour by ("Local", "Standard", "Shared").
    virtual std::string_view Id() const = 0;
    // Given before the first Initialize.
    virtual void Inject(ServicesManager& /*servicesManager*/, const FrameClock& /*clock*/) {}
};

} // namespace services
