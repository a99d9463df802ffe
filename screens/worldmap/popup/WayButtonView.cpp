/*
 * Fills one travel button with its cost, its duration and its tutorial key, and runs a stored
 * callback when it is tapped. Initialize may run again on the same button: it overwrites the
 * texts, key and callback and reuses the tutorial components. The click listener follows OnEnable
 * and OnDisable, apart from the filling.
 */
#include "screens/worldmap/popup/WayButtonView.h"

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/DurationText.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"

namespace game::worldmap {
// The largest non-zero unit picks the form, and only the second number is padded: 65 seconds gives
// "1 m 05 s" and 45 seconds gives "45 s" with the default letters. The hour form drops the seconds
// and ends in a space.
std::string WayButtonView::FormatTime(platform::TimeSpan duration) {
    const std::int64_t ticks = duration.Ticks();
    // Dividing the total ticks carries whole days into the hours: one day and two hours gives 26.
    const std::int64_t hours = ticks / platform::TimeSpan::TicksPerHour;
    const std::int64_t minutes = duration.Minutes();
    const std::int64_t seconds = duration.Seconds();
    if (hours >= 1)
        return std::to_string(hours) + " " + ::general::UnitLetter(kHourTerm, "h") + " " + ::general::TwoDigits(minutes) + " " +
               ::general::UnitLetter(kMinuteTerm, "m") + " ";
    if (minutes >= 1)
        return std::to_string(minutes) + " " + ::general::UnitLetter(kMinuteTerm, "m") + " " + ::general::TwoDigits(seconds) + " " +
               ::general::UnitLetter(kSecondTerm, "s");
    return std::to_string(seconds) + " " + ::general::UnitLetter(kSecondTerm, "s");
}

void WayButtonView::Initialize(const WayPanelParameters& parameter, std::function<void()> closePopup,
                               const std::string& tutorialKey) {
    if (platform::Text* cost = costText.Get()) cost->SetText("-" + std::to_string(parameter.Value));
    platform::GameObject& object = GetGameObject();
    auto* marker = object.GetComponent<general::TutorialTargetMarker>();
    // Looks for the component before adding one, so filling the button again does not stack up
    // markers. The reporter below is handled the same way.
    if (!marker) marker = &object.AddComponent<general::TutorialTargetMarker>();
    marker->SetKeyById(tutorialKey);
    auto* reporter = object.GetComponent<general::TutorialPressReporter>();
    if (!reporter) reporter = &object.AddComponent<general::TutorialPressReporter>();
    // Marker and reporter get the same key, so both name this button alike.
    reporter->key = tutorialKey;
    if (platform::Text* time = timeText.Get()) time->SetText(FormatTime(platform::TimeSpan(parameter.Time)));
    click_ = std::move(closePopup);
}

void WayButtonView::SetActive(bool isActive) {
    // Switches the object set as root, which need not be the one this component sits on.
    if (platform::GameObject* shown = root.Get()) shown->SetActive(isActive);
}

void WayButtonView::SetInteractable(bool isInteractable) {
    if (platform::Button* tap = button.Get()) tap->SetInteractable(isInteractable);
}

void WayButtonView::OnEnable() {
    if (platform::Button* tap = button.Get()) tap->onClick.AddListener({this, &WayButtonView::Click});
}

void WayButtonView::OnDisable() {
    if (platform::Button* tap = button.Get()) tap->onClick.RemoveListener({this, &WayButtonView::Click});
}

void WayButtonView::Click() {
    // The click may destroy this panel; run a copy.
    if (const auto click = click_) click();
}

}  // namespace game::worldmap
