/*
 * Turns a day fraction into a stage, light levels and an ambient colour, with no state beyond the
 * five thresholds that From fills. The caller gets the stage from StageAt and passes it on with
 * the same t.
 */
#include "game/locations/daynight/DayStageTimes.h"

#include <algorithm>

namespace game {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
} // namespace

DayStageTimes DayStageTimes::From(const TimeOfDayRecord& dawn, const TimeOfDayRecord& day,
                                  const TimeOfDayRecord& dusk, const TimeOfDayRecord& night) {
    DayStageTimes times;
    times.dawnStart = dawn.DayFraction();
    times.dayStart = day.DayFraction();
    times.duskStart = dusk.DayFraction();
    times.nightStart = night.DayFraction();
    times.nightEnd = times.dawnStart - kNightEndLead;
    return times;
}

DayStage DayStageTimes::StageAt(float t, DayStage previous) const {
    // Night comes first because it wraps midnight: with the defaults 0.8 and 0.1 are both Night,
    // while 0.18 falls through to previous.
    if (t <= nightEnd || t >= nightStart) return DayStage::Night;
    if (t >= duskStart) return DayStage::Dusk;
    if (t >= dayStart) return DayStage::Day;
    if (t >= dawnStart) return DayStage::Dawn;
    return previous;
}

float DayStageTimes::Arc(float value, float a, float b) {
    const float span = b - a;
    if (span == 0) return 0;
    // The product peaks at a quarter of the squared span, so the division scales the peak to 1.
    return (value - a) * (b - value) / (span * span * 0.25f);
}

DayStageTimes::Levels DayStageTimes::LevelsAt(float t, DayStage stage, Levels current) const {
    switch (stage) {
    case DayStage::Dawn: {
        const float f = dayStart > dawnStart ? Clamp01((t - dawnStart) / (dayStart - dawnStart)) : 1.0f;
        return {f, 1 - f};
    }
    case DayStage::Dusk: {
        const float f = nightStart > duskStart ? Clamp01((nightStart - t) / (nightStart - duskStart)) : 0.0f;
        return {f, 1 - f};
    }
    case DayStage::Night: {
        // Times after midnight move up a day to make the night one unbroken span: with the
        // defaults 0.1 becomes 1.1 within 0.75 to 1.17, a level of about 0.56.
        const float u = t < nightStart ? t + 1 : t;
        const float f = Arc(u, nightStart, nightEnd + 1);
        return {f, f};
    }
    case DayStage::Day:
        break;
    }
    return current;
}

platform::Color DayStageTimes::AmbientAt(float t, DayStage stage, const Ambient& colours) const {
    switch (stage) {
    case DayStage::Dawn: {
        const float f = dayStart > dawnStart ? Clamp01((t - dawnStart) / (dayStart - dawnStart)) : 1.0f;
        return platform::Color::Lerp(colours.night, colours.dayBegin, f);
    }
    case DayStage::Day:
        return platform::Color::Lerp(colours.dayBegin, colours.dayEnd, Clamp01((t - dayStart) / kDayBlendLength));
    case DayStage::Dusk: {
        const float quotient = nightStart > duskStart ? (nightStart - t) / (nightStart - duskStart) : 0.0f;
        // p runs from 0 at dusk to 1 at night: with the defaults 0.7125 gives 0.25, halfway from
        // dayEnd to duskMiddle.
        const float p = quotient < 0 ? 1.0f : 1 - Clamp01(quotient);
        if (p < 0.5f) return platform::Color::Lerp(colours.dayEnd, colours.duskMiddle, Clamp01(2 * p));
        return platform::Color::Lerp(colours.duskMiddle, colours.night, Clamp01(2 * (p - 0.5f)));
    }
    case DayStage::Night:
        break;
    }
    return colours.night;
}

} // namespace game
