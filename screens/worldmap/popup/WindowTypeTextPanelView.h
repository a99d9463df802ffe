#pragma once
// A text panel of the location or radio popup: a localised text (by key) or a
// plain text, and for the timed panel a countdown label.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Localize;
class Text;
}  // namespace platform

namespace game::hud {
class TimerText;
}

namespace game::worldmap {

class WindowTypeTextPanelView : public platform::Behaviour {
    HF_TYPE_BODY(WindowTypeTextPanelView)
public:
    platform::WeakRef<platform::Localize> localizedText;
    platform::WeakRef<platform::Text> plainText;
    platform::WeakRef<hud::TimerText> countdown;

    // The key becomes the localised text's term; without one the plain text shows it as it is.
    void SetText(const std::string& keyLocalize);
    void SetTime(platform::TimeSpan timeSpan);
};
HF_TYPE(WindowTypeTextPanelView, "Scripts.Map.MVC.View.WindowTypeTextPanelView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(WindowTypeTextPanelView, localizedText, plainText, countdown)

}  // namespace game::worldmap
