#include "game/progression/tutorial/allquests/TaskWindowController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"
#include "platform/runtime/Log.h"
#include "ui/windows/WindowEvents.h"

namespace game {

void TaskWindowController::SetTabActive(bool active) {
    OnChangeWindow.Invoke(active);
    // Every opening of the all-quest window turns this tab off; only a tab
    // that was open tells the bus its window closed, so a closing nobody saw
    // lets no queued dialogue or tutorial step through.
    const bool wasOpen = open_;
    open_ = active;
    framework::EventManager* bus = GetEventManager();
    if (!bus || (!active && !wasOpen)) return;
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
