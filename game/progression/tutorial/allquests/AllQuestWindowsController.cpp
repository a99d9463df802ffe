/*
 * Opens the Task tab by raising the tab event first and publishing the window's opening on the bus
 * last; without a bus just the publishing is dropped.
 */
#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "platform/runtime/Log.h"
#include "ui/windows/WindowEvents.h"

namespace game {

void AllQuestWindowsController::OpenTaskTab() {
    OnOpenWindow.Invoke(AllQuestWindowType::Task);
    platform::Log::Info(std::string("[AllQuestWindows] ") + kDailyQuestWindow + " opened");
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(WindowOpenedEvent(kDailyQuestWindow));
}

}  // namespace game
