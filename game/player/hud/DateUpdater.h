#pragma once
// A text that shows the trusted date and time: while enabled, once a second,
// its text becomes its template with "{0}" replaced by the time service's
// current time as a long time ("HH:mm:ss") and "{1}" by its date as a long
// date ("dddd, dd MMMM yyyy"), in the game's invariant forms.
//
// The template is the text as first read, when the component is first
// enabled; enabling it again keeps that template rather than taking the
// already filled-in text, which has no placeholders left. Real time paces the
// updates, so the clock runs on while the game is paused.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class DateTime;
class Text;
} // namespace platform

namespace game {

class DateUpdater : public platform::Behaviour {
    HF_TYPE_BODY(DateUpdater)
public:
    static constexpr float kInterval = 1.0f;

    // The template with both placeholders filled from that moment.
    static std::string Fill(const std::string& format, const platform::DateTime& now);
    const std::string& Template() const { return template_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Routine UpdateRoutine();

    platform::WeakRef<platform::Text> text_;
    platform::RoutineHandle routine_;
    bool haveTemplate_ = false;
    std::string template_;
};
HF_TYPE(DateUpdater, "Survival.UI.DateUpdater", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
