/*
 * Looks the daily-quest controller up again on each enable, so the panel follows whichever
 * controller is reachable at that moment.
 */
#include "screens/developer/DebugDailyQuestTimerPanel.h"

#include "framework/controllers/ControllersManager.h"
#include "game/progression/dailyquests/DailyQuestController.h"
#include "ui/general/UiControllersLocator.h"

namespace game::developer {

void DebugDailyQuestTimerPanel::OnEnable() {
    auto* locator = general::UiControllersLocator::Instance();
    framework::ControllersManager* controllers = locator ? locator->ControllersManager() : nullptr;
    // A missing locator or manager stores an empty reference, replacing what an earlier enable
    // found.
    controller_ = platform::WeakRef<DailyQuestController>(controllers ? controllers->Get<DailyQuestController>()
                                                                      : nullptr);
}

}  // namespace game::developer
