#include "screens/hud/TimerText.h"

#include <array>
#include <cstdlib>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"

namespace game::hud {
namespace {

using platform::TimeSpan;

// A unit letter: right-to-left fixing on, no line limit, numbers kept in order,
// no parameters.
std::string Letter(const char* term) {
    return platform::LocalizationManager::GetTranslation(term, true, 0, true, false);
}

std::string TwoUnits(const char* first, const char* second) {
    return "{0:00}" + Letter(first) + " {1:00}" + Letter(second);
}

// The composite string of a fixed format; Progressive picks one by size.
std::string BuildFormatString(TimerFormat format, TimeSpan duration) {
    switch (format) {
        case TimerFormat::SimpleHourMinuteSeconds: return "{0:00}:{1:00}:{2:00}";
        case TimerFormat::SimpleHourMinute: return "{0:00}:{1:00}";
        case TimerFormat::HourMinute: return TwoUnits(TimerText::kHourTerm, TimerText::kMinuteTerm);
        case TimerFormat::DayHour: return TwoUnits(TimerText::kDayTerm, TimerText::kHourTerm);
        case TimerFormat::MinuteSeconds: return TwoUnits(TimerText::kMinuteTerm, TimerText::kSecondTerm);
        case TimerFormat::DayHourMinute:
            return TwoUnits(TimerText::kDayTerm, TimerText::kHourTerm) + " {2:00}" + Letter(TimerText::kMinuteTerm);
        case TimerFormat::Progressive:
            if (duration.TotalDays() >= 1) return BuildFormatString(TimerFormat::DayHour, duration);
            if (duration.TotalHours() >= 1) return BuildFormatString(TimerFormat::HourMinute, duration);
            if (duration.TotalMinutes() >= 0) return BuildFormatString(TimerFormat::MinuteSeconds, duration);
            return {};
    }
    return {};
}

// Total hours rounded down (toward minus infinity), as the simple formats show them.
std::int64_t FlooredHours(TimeSpan duration) {
    const std::int64_t ticks = duration.Ticks();
    std::int64_t hours = ticks / TimeSpan::TicksPerHour;
    if (ticks % TimeSpan::TicksPerHour != 0 && ticks < 0) --hours;
    return hours;
}

// "00": at least two digits, never cut; the sign goes in front.
std::string TwoDigits(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

// Replaces each "{i:00}" of the pattern with argument i.
std::string Apply(const std::string& pattern, const std::array<std::int64_t, 3>& args) {
    std::string out;
    out.reserve(pattern.size() + 8);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 6 <= pattern.size() && pattern.compare(i + 2, 4, ":00}") == 0) {
            const int index = pattern[i + 1] - '0';
            if (index >= 0 && index < 3) {
                out += TwoDigits(args[static_cast<std::size_t>(index)]);
                i += 5;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

// The arguments of a duration for the format its string was built for; false
// when nothing is shown.
bool Arguments(TimerFormat format, TimeSpan d, std::array<std::int64_t, 3>& args) {
    switch (format) {
        case TimerFormat::HourMinute: args = {d.Hours(), d.Minutes(), 0}; return true;
        case TimerFormat::MinuteSeconds: args = {d.Minutes(), d.Seconds(), 0}; return true;
        case TimerFormat::DayHour: args = {d.Days(), d.Hours(), 0}; return true;
        case TimerFormat::DayHourMinute: args = {d.Days(), d.Hours(), d.Minutes()}; return true;
        case TimerFormat::SimpleHourMinuteSeconds: args = {FlooredHours(d), d.Minutes(), d.Seconds()}; return true;
        case TimerFormat::SimpleHourMinute: args = {FlooredHours(d), d.Minutes(), 0}; return true;
        case TimerFormat::Progressive:
            if (d.TotalDays() >= 1) return Arguments(TimerFormat::DayHour, d, args);
            if (d.TotalHours() >= 1) return Arguments(TimerFormat::HourMinute, d, args);
            if (d.TotalMinutes() >= 0) return Arguments(TimerFormat::MinuteSeconds, d, args);
            return false;
    }
    return false;
}

}  // namespace

bool TimerText::Known(TimerFormat format) {
    switch (format) {
        case TimerFormat::SimpleHourMinuteSeconds:
        case TimerFormat::SimpleHourMinute:
        case TimerFormat::HourMinute:
        case TimerFormat::DayHour:
        case TimerFormat::MinuteSeconds:
        case TimerFormat::Progressive:
        case TimerFormat::DayHourMinute: return true;
    }
    return false;
}

std::string TimerText::FormatDuration(TimerFormat format, TimeSpan duration) {
    std::array<std::int64_t, 3> args{};
    if (!Known(format) || !Arguments(format, duration, args)) return {};
    return Apply(BuildFormatString(format, duration), args);
}

void TimerText::Awake() {
    if (!Label) Label = GetGameObject().GetComponent<platform::Text>();
}

bool TimerText::Counting() const { return routine_.IsRunning(); }

void TimerText::Set(TimeSpan duration) {
    // Refused rather than thrown: a throw would stop every owner's refresh.
    if (!Known(Format)) {
        platform::Log::Error("[TimerText] " + GetGameObject().Name() + ": no format available for the value " +
                             std::to_string(static_cast<std::int32_t>(Format)));
        return;
    }
    // The day format is dropped only here: a countdown that starts at a day or
    // more keeps it below a day.
    effective_ = Format == TimerFormat::DayHour && duration.Days() < 1 ? TimerFormat::HourMinute : Format;
    formatString_ = BuildFormatString(effective_, duration);
    Write(FormatSpan(duration));
    remaining_ = duration;
    if (routine_.IsRunning()) StopRoutine(routine_);
    routine_ = {};
    // An inactive label shows the value and does not count; nothing restarts it later.
    if (GetGameObject().ActiveInHierarchy()) routine_ = StartRoutine(Tick());
}

std::string TimerText::FormatSpan(TimeSpan duration) {
    if (Format == TimerFormat::Progressive) formatString_ = BuildFormatString(TimerFormat::Progressive, duration);
    std::array<std::int64_t, 3> args{};
    if (!Arguments(effective_, duration, args)) return {};
    return Apply(formatString_, args);
}

void TimerText::Write(const std::string& text) {
    if (platform::Text* label = Label.Get()) label->SetText(text);
}

platform::Routine TimerText::Tick() {
    // The routine lives on this component and dies with it, so `this` is alive at every resume.
    const TimeSpan second = TimeSpan::FromSeconds(1);
    for (;;) {
        remaining_ -= second;
        Write(FormatSpan(remaining_));
        co_await platform::WaitRealtime(1.0f);
        if (remaining_ <= TimeSpan::Zero()) co_return;
    }
}

}  // namespace game::hud
