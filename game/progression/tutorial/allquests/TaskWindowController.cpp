#include "game/progression/tutorial/allquests/TaskWindowController.h"

#include "framework/events/EventManager.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "ui/windows/WindowEvents.h"

namespace game {

void TaskWindowController::SetTabActive(bool active) {
    OnChangeWindow.Invoke(active);
    framework::EventManager* bus = GetEventManager();
    if (!bus) return;
    if (active)
        bus->Publish(WindowOpenedEvent(AllQuestWindowsController::kDailyQuestWindow));
    else
        bus->Publish(WindowEvent(AllQuestWindowsController::kDailyQuestWindow, ""));
}

}  // namespace game
