#include "screens/worldmap/popup/WayButtonView.h"

#include <cstdint>
#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"

namespace game::worldmap {
namespace {

std::string Letter(const char* term, const char* fallback) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(term, text) && !text.empty()) return text;
    return fallback;
}

std::string TwoDigits(std::int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

} // namespace

std::string WayButtonView::FormatTime(platform::TimeSpan duration) {
    const std::int64_t ticks = duration.Ticks();
    const std::int64_t hours = ticks / platform::TimeSpan::TicksPerHour;
    const std::int64_t minutes = duration.Minutes();
    const std::int64_t seconds = duration.Seconds();
    if (hours >= 1)
        return std::to_string(hours) + " " + Letter(kHourTerm, "h") + " " + TwoDigits(minutes) + " " +
               Letter(kMinuteTerm, "m") + " ";
    if (minutes >= 1)
        return std::to_string(minutes) + " " + Letter(kMinuteTerm, "m") + " " + TwoDigits(seconds) + " " +
               Letter(kSecondTerm, "s");
    return std::to_string(seconds) + " " + Letter(kSecondTerm, "s");
}

void WayButtonView::Initialize(const WayPanelParameters& parameter, std::function<void()> closePopup,
                               const std::string& tutorialKey) {
    if (platform::Text* cost = costText.Get()) cost->SetText("-" + std::to_string(parameter.Value));
    platform::GameObject& object = GetGameObject();
    auto* marker = object.GetComponent<general::TutorialTargetMarker>();
    if (!marker) marker = &object.AddComponent<general::TutorialTargetMarker>();
    marker->SetKeyById(tutorialKey);
    auto* reporter = object.GetComponent<general::TutorialPressReporter>();
    if (!reporter) reporter = &object.AddComponent<general::TutorialPressReporter>();
    reporter->key = tutorialKey;
    if (platform::Text* time = timeText.Get()) time->SetText(FormatTime(platform::TimeSpan(parameter.Time)));
    click_ = std::move(closePopup);
}

void WayButtonView::SetActive(bool isActive) {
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
