/*
 * Keeps one process-wide pair of optional overrides, for the offset and for the current instant,
 * behind a single mutex. UtcNow and LocalOffset prefer the override and otherwise ask the system.
 * ScopedDeviceClock saves both overrides, sets its own and later writes the saved ones back, so
 * nested scopes must end in reverse order.
 */
#include "platform/runtime/DeviceClock.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/runtime/Errors.h"

namespace platform {

namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<TimeSpan> offset;
    std::optional<DateTime> now;
};

ClockState& State() {
    static ClockState state;
    return state;
}

// Worked out on first use and then kept. tm_gmtoff is seconds east of UTC, so 3600 becomes one
// hour of ticks.
TimeSpan SystemOffset() {
    static const TimeSpan offset = [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
    }();
    return offset;
}

DateTime SystemUtcNow() {
    using namespace std::chrono;
    // A tick is 100 ns, hence ten ticks for each microsecond.
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch * 10, DateTimeKind::Utc);
}

}  // namespace

DateTime DeviceClock::UtcNow() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.now ? *state.now : SystemUtcNow();
}

TimeSpan DeviceClock::LocalOffset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.offset ? *state.offset : SystemOffset();
}

void DeviceClock::SetLocalOffset(std::optional<TimeSpan> offset) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.offset = offset;
}

void DeviceClock::SetUtcNow(std::optional<DateTime> utcNow) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // UtcNow hands the stored value out unchanged, so it is marked Utc here whatever kind the
    // caller's value carried.
    if (utcNow) utcNow = DateTime::SpecifyKind(*utcNow, DateTimeKind::Utc);
    state.now = utcNow;
}

void DeviceClock::Advance(TimeSpan span) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (!state.now) throw InvalidOperationError("The device clock is not frozen");
    // Read and written under one lock, so concurrent calls each add their span.
    state.now = state.now->Add(span);
}

std::optional<TimeSpan> DeviceClock::OffsetOverride() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.offset;
}

std::optional<DateTime> DeviceClock::NowOverride() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.now;
}

ScopedDeviceClock::ScopedDeviceClock(TimeSpan localOffset, std::optional<DateTime> utcNow)
    : previousOffset_(DeviceClock::OffsetOverride()), previousNow_(DeviceClock::NowOverride()) {
    DeviceClock::SetLocalOffset(localOffset);
    if (utcNow) DeviceClock::SetUtcNow(utcNow);
}

// Both settings are restored, even if only the offset was given, so an Advance made inside the
// scope is undone too.
ScopedDeviceClock::~ScopedDeviceClock() {
    DeviceClock::SetLocalOffset(previousOffset_);
    DeviceClock::SetUtcNow(previousNow_);
}

}  // namespace platform
