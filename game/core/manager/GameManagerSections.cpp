/*
 * Small pieces of three game manager sections: the app version kept in PlayerPrefs, a seasonal
 * date test, and the display of a badge count.
 */
#include "game/core/manager/GameManagerSections.h"

#include "game/core/manager/GameManagerTimeController.h"
#include "platform/prefs/PlayerPrefs.h"

namespace game {

std::string GameManagerApplicationController::VersionApp() const {
    return platform::PlayerPrefs::GetString(kVersionKey, "");
}

void GameManagerApplicationController::SetVersionApp(const std::string& version) {
    platform::PlayerPrefs::SetString(kVersionKey, version);
}

bool GameManagerEventController::IsNewYears() const {
    return IsNewYearsOn(GameManagerTimeController::CurrentDateTime());
}

// Takes the date as an argument so any day can be tested. Both months count in full: 1 December
// and 31 January pass, 30 November does not.
bool GameManagerEventController::IsNewYearsOn(platform::DateTime date) {
    const int month = date.Month();
    return month == 12 || month == 1;
}

void GameManagerUI::SetBadgeCount(int number, IBadgeCounter* counter) {
    if (!counter) return;
    // Zero and negative counts blank the badge; 1 is the first number shown.
    if (number < 1) {
        counter->SetParentColour(0, 0, 0, 0);
        counter->SetText("");
    } else {
        counter->SetParentColour(1, 1, 1, 1);
        counter->SetText(std::to_string(number));
    }
}

} // namespace game
