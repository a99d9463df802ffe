#pragma once
// The in-game time of day, and the real-time helpers every stored timer uses.
//
// Time of day: a fraction of a day (0 midnight, 0.5 noon) that advances with
// scaled game time, one in-game day per 1,440 s (2,880 s on the world map
// "Locations"), and stands still in "MainMenu". It wraps to exactly 0 at 1.
// Load takes the stored "LocalTime" (default 0.41); the game manager writes it
// back at every save point.
//
// Real time: CurrentDateTime is the time service's UTC date (MinValue without
// one); CurrentDateSeconds the whole seconds since 1970 as a saturated 32-bit
// number (so INT32_MIN without a time service). HasTrustedTime tells whether
// the time service has a reading: timestamps are only stored when it has.
#include <cstdint>
#include <string_view>

#include "game/core/clock/WorldTime.h"
#include "game/core/manager/ISaveSection.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class GameManagerTimeController : public platform::Behaviour, public ISaveSection {
    HF_TYPE_BODY(GameManagerTimeController)
public:
    static constexpr const char* kLocalTimeKey = "LocalTime";
    static constexpr float kStartTimeOfDay = 0.41f;
    static constexpr float kSecondsPerDay = 1440.0f;
    static constexpr float kSecondsPerDayOnMap = 2880.0f;
    static constexpr const char* kMapScene = "Locations";
    static constexpr const char* kMenuScene = "MainMenu";

    static platform::DateTime CurrentDateTime();
    static std::int32_t CurrentDateSeconds();
    static bool HasTrustedTime();
    // Whole seconds from 1970-01-01 UTC to the date, saturated to 32 bits.
    static std::int32_t SecondsSinceEpoch(platform::DateTime date);

    // The date under key in its 64-bit binary form as decimal text; a missing
    // key reads as binary 0; text that is no such number logs and gives fallback.
    static platform::DateTime LoadDate(std::string_view key, platform::DateTime fallback);
    static void SaveDate(std::string_view key, platform::DateTime date);

    float CurrentTimeOfDay() const;
    void SetCurrentTimeOfDay(float value) { timeOfDay_ = value; }
    static float LocalTime();
    static void SetLocalTime(float value);
    const WorldTime& Clock() const { return clock_; }
    void RefreshClock();
    // One frame of deltaSeconds of game time in the named active scene.
    void Advance(float deltaSeconds, std::string_view activeScene);

    void Init() override {}
    void Load() override;
    void Update() override;

private:
    float timeOfDay_ = kStartTimeOfDay;
    WorldTime clock_;
};
HF_TYPE(GameManagerTimeController, "Survival.CoreLogic.GameManagerTimeController",
        HF_BASES(platform::Behaviour, ISaveSection), .module = "Game")

} // namespace game
