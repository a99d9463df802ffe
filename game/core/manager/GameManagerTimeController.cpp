/*
 * The running time of day lives in a member, and the hour-and-minute clock is derived from it.
 * Load fills the member from the store, then Update passes each frame's delta and the active
 * scene's name to Advance. Nothing here writes the member back; that is left to callers of
 * SetLocalTime. The static date helpers don't touch it: they turn real dates into seconds or
 * stored text.
 */
#include "game/core/manager/GameManagerTimeController.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "services/time/TimeService.h"

namespace game {

platform::DateTime GameManagerTimeController::CurrentDateTime() { return services::TimeService::UtcNow(); }

bool GameManagerTimeController::HasTrustedTime() { return services::TimeService::HasTime(); }

std::int32_t GameManagerTimeController::SecondsSinceEpoch(platform::DateTime date) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // Dates before 1970 give negative seconds. The clamp works in 64 bits before the cast, so a
    // date past January 2038 gives INT32_MAX instead of wrapping to a negative number.
    const std::int64_t seconds = (date.Ticks() - platform::DateTime::UnixEpochTicks) / kTicksPerSecond;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t GameManagerTimeController::CurrentDateSeconds() { return SecondsSinceEpoch(CurrentDateTime()); }

platform::DateTime GameManagerTimeController::LoadDate(std::string_view key, platform::DateTime fallback) {
    const std::string text = PrefsStore::GetString(key, "0");
    try {
        std::int64_t binary = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
        // from_chars stops at the first character it can't use, so the end check is what rejects
        // text like "123x".
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            throw platform::FormatError("Stored date under \"" + std::string(key) + "\" is not a number: \"" + text +
                                        "\"");
        // This stays inside the try so that an exception raised for an unusable number also ends
        // in the fallback.
        return platform::DateTime::FromBinary(binary);
    } catch (const std::exception& error) {
        platform::Log::Exception(error);
        return fallback;
    }
}

void GameManagerTimeController::SaveDate(std::string_view key, platform::DateTime date) {
    PrefsStore::SetString(key, std::to_string(date.ToBinary()));
}

float GameManagerTimeController::CurrentTimeOfDay() const { return std::clamp(timeOfDay_, 0.0f, 1.0f); }

float GameManagerTimeController::LocalTime() { return PrefsStore::GetFloat(kLocalTimeKey, kStartTimeOfDay); }

void GameManagerTimeController::SetLocalTime(float value) { PrefsStore::SetFloat(kLocalTimeKey, value); }

void GameManagerTimeController::RefreshClock() {
    // A time of 0.41 is 9.84 hours: 9 whole hours, and the remaining 0.84 times 60 gives 50
    // minutes, with the fraction cut off.
    const float hours = CurrentTimeOfDay() * 24.0f;
    const float whole = static_cast<float>(static_cast<std::int32_t>(hours));
    clock_.Set(static_cast<std::int32_t>(whole), static_cast<std::int32_t>((hours - whole) * 60.0f));
}

void GameManagerTimeController::Advance(float deltaSeconds, std::string_view activeScene) {
    if (activeScene != kMenuScene) {
        const float dayLength = activeScene == kMapScene ? kSecondsPerDayOnMap : kSecondsPerDay;
        // 14.4 seconds add 0.01 of a day in an ordinary scene and 0.005 on the map.
        timeOfDay_ += deltaSeconds / dayLength;
        // Wrapping before RefreshClock keeps the clock from being given hour 24.
        if (timeOfDay_ >= 1.0f) timeOfDay_ = 0.0f;  // midnight; the overshoot is dropped
        RefreshClock();
    }
    // The menu skips the block above, so a time of 1 left by Load or SetCurrentTimeOfDay is
    // wrapped here.
    if (timeOfDay_ >= 1.0f) timeOfDay_ = 0.0f;
}

void GameManagerTimeController::Load() {
    float stored = LocalTime();
    if (!std::isfinite(stored)) {
        // A clamp keeps NaN, and the save point would write it back for good.
        platform::Log::Warning(std::string("[GameManagerTimeController] The stored ") + kLocalTimeKey + " " +
                               std::to_string(stored) + " is not a time of day; the day starts at " +
                               std::to_string(kStartTimeOfDay));
        stored = kStartTimeOfDay;
    }
    // Finite values out of range are pinned: -0.2 becomes 0 and 1.7 becomes 1.
    timeOfDay_ = std::clamp(stored, 0.0f, 1.0f);
    RefreshClock();
}

void GameManagerTimeController::Update() {
    Advance(platform::Time::deltaTime(), platform::SceneManager::GetActiveScene().name);
}

} // namespace game
