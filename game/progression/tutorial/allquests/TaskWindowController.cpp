#include "game/progression/tutorial/allquests/TaskWindowController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "platform/runtime/Log.h"
#include "ui/windows/WindowEvents.h"

namespace game {

void TaskWindowController::SetTabActive(bool active) {
    OnChangeWindow.Invoke(active);
    framework::EventManager* bus = GetEventManager();
    if (!bus) return;
    const std::string window = AllQuestWindowsController::kDailyQuestWindow;
    if (active) {
        platform::Log::Info("[TaskWindow] " + window + " opened");
        bus->Publish(WindowOpenedEvent(window));
    } else {
        platform::Log::Info("[TaskWindow] " + window + " closed (" + WindowEvent::kScreenClosed + ")");
        bus->Publish(WindowEvent(window, ""));
    }
}

}  // namespace game
