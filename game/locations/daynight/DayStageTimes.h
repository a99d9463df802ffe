#pragma once
// Where the stages of a day start, as day fractions (0 midnight, 0.5 noon),
// and the pure rules that turn a time of day into a stage, light levels and an
// ambient colour. The controller applies them to the scene each frame.
#include <cstdint>

#include "game/locations/daynight/DayStage.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"

namespace game {

// A clock time set in a scene: hours and minutes.
struct TimeOfDayRecord {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    float DayFraction() const { return (static_cast<float>(hours) + static_cast<float>(minutes) / 60.0f) / 24.0f; }
};
HF_RECORD(TimeOfDayRecord, hours, minutes)

struct DayStageTimes {
    // Night ends a little before dawn; between the two the stage stays as it was.
    static constexpr float kNightEndLead = 0.03f;
    // The day's colour blend lasts this long after the day starts.
    static constexpr float kDayBlendLength = 0.125f + 0.25f;

    float dawnStart = 0.2f;
    float dayStart = 0.25f;
    float duskStart = 0.7f;
    float nightStart = 0.75f;
    float nightEnd = 0.17f;  // dawnStart - kNightEndLead

    static DayStageTimes From(const TimeOfDayRecord& dawn, const TimeOfDayRecord& day, const TimeOfDayRecord& dusk,
                              const TimeOfDayRecord& night);
    // The starts come in day order.
    bool Ordered() const { return dawnStart <= dayStart && dayStart <= duskStart && duskStart <= nightStart; }

    // The stage at t; the gap between night's end and dawn keeps `previous`.
    DayStage StageAt(float t, DayStage previous) const;
    // 0 at a and b, 1 midway between them.
    static float Arc(float value, float a, float b);

    struct Levels {
        float sunFactor;
        float nightFactor;  // times the night light's own intensity
    };
    // The sun and night light levels at t in the stage; the day keeps `current`.
    Levels LevelsAt(float t, DayStage stage, Levels current) const;

    struct Ambient {
        platform::Color duskMiddle;
        platform::Color dayEnd;    // the end of the day's blend
        platform::Color dayBegin;  // the start of the day
        platform::Color night;
    };
    platform::Color AmbientAt(float t, DayStage stage, const Ambient& colours) const;
};

} // namespace game
