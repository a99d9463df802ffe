/*
 * Turns texts and numbers into bytes, decides when the Android cloud counts as connected, and
 * expires pending keys by age. The Android text and number saves encode their value and end in the
 * byte overload, so its connection check covers all three forms.
 */
#include "services/cloud/NativeCloudBehaviours.h"

#include <chrono>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/runtime/Log.h"
#include "services/device/AuthenticationManagerService.h"
#include "services/time/ITimeServiceBehaviour.h"

namespace services {

std::vector<std::uint8_t> NativeCloudBehaviourBase::Encode(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::vector<std::uint8_t> NativeCloudBehaviourBase::Encode(std::int32_t number) {
    std::vector<std::uint8_t> bytes(sizeof number);
    std::memcpy(bytes.data(), &number, sizeof number);
    return bytes;
}

bool AndroidCloudBehaviour::IsConnected() const { return authProvider_ && authProvider_->IsAuthorized(); }

void AndroidCloudBehaviour::SaveData(const std::string&, const std::vector<std::uint8_t>&) {
    if (!IsConnected()) platform::Log::Warning(kNotConnected);
}

// Prefers the given clock, then the engine; with neither, time counts from the first call that
// gets this far, which returns about 0.
double TimeoutCloudBehaviour::Realtime() const {
    if (clock_) return clock_->RealtimeSinceStartup();
    if (auto* engine = platform::Engine::CurrentOrNull()) return engine->GetTime().RealtimeSinceStartup();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool TimeoutCloudBehaviour::IsBusy() {
    const double now = Realtime();
    // Walks a copy, because erasing from pending_ would invalidate the iterator in use. A key
    // begun at 10.0 is still kept at 15.0, as the test is strict.
    for (const auto& [key, began] : std::map<std::string, double>(pending_)) {
        if (now - began > kTimeoutSeconds) {
            platform::Log::Info("Time Out");
            pending_.erase(key);
        }
    }
    return !pending_.empty();
}

} // namespace services
