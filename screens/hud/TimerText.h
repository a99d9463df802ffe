#pragma once
// The one countdown label of the game: shows a remaining duration in the
// format chosen for the label in the scene and counts it down by one real
// second a step (time scale and pause do not slow it). Owners only call Set;
// the label reports nothing at zero, owners that must act then keep their own
// timer. Numbers are written in the invariant form.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Text.h"

namespace game::hud {

// There is no value 2: scenes store these numbers.
enum class TimerFormat : std::int32_t {
    SimpleHourMinuteSeconds = -2,
    SimpleHourMinute = -1,
    HourMinute = 0,
    DayHour = 1,
    MinuteSeconds = 3,
    Progressive = 4,
    DayHourMinute = 5,
};

class TimerText : public platform::Behaviour {
    HF_TYPE_BODY(TimerText)
public:
    static constexpr const char* kDayTerm = "Crafting_Popup/Day_Char";
    static constexpr const char* kHourTerm = "Crafting_Popup/Hour_Char";
    static constexpr const char* kMinuteTerm = "Crafting_Popup/Minute_Char";
    static constexpr const char* kSecondTerm = "Crafting_Popup/Second_Char";

    // Chosen in the scene; code never writes it.
    TimerFormat Format = TimerFormat::HourMinute;
    // Defaults to the text on the same object.
    platform::WeakRef<platform::Text> Label;

    // Shows the duration and (re)starts the countdown, on an active label only.
    // A format outside the table is refused with an error; the label keeps its text.
    void Set(platform::TimeSpan duration);
    platform::Text* GetLabel() const { return Label.Get(); }

    platform::TimeSpan Remaining() const { return remaining_; }
    TimerFormat EffectiveFormat() const { return effective_; }
    bool Counting() const;

    // The text of a duration in a format (the label's letters); empty for a
    // negative Progressive value or an unknown format.
    static std::string FormatDuration(TimerFormat format, platform::TimeSpan duration);

    void Awake() override;

private:
    static bool Known(TimerFormat format);
    std::string FormatSpan(platform::TimeSpan duration);
    void Write(const std::string& text);
    platform::Routine Tick();

    platform::TimeSpan remaining_;
    platform::RoutineHandle routine_;
    std::string formatString_;
    TimerFormat effective_ = TimerFormat::HourMinute;
};
HF_TYPE(TimerText, "Survival.UI.TimerText", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TimerText, Format, Label)

}  // namespace game::hud
