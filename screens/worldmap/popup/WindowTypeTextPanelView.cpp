/*
 * Writes a key or a time to whichever labels the panel has set. The localised label takes
 * precedence over the plain one, and a missing label is skipped.
 */
#include "screens/worldmap/popup/WindowTypeTextPanelView.h"

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"

namespace game::worldmap {

void WindowTypeTextPanelView::SetText(const std::string& keyLocalize) {
    if (platform::Localize* label = localizedText.Get())
        label->SetTerm(keyLocalize);
    else if (platform::Text* text = plainText.Get())
        text->SetText(keyLocalize);
}

void WindowTypeTextPanelView::SetTime(platform::TimeSpan timeSpan) {
    // A panel without a countdown ignores the time.
    if (hud::TimerText* timer = countdown.Get()) timer->Set(timeSpan);
}

}  // namespace game::worldmap
