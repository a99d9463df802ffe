#include "game/progression/tutorial/allquests/AllQuestWindowsController.h"

#include "framework/events/EventManager.h"
#include "ui/windows/WindowEvents.h"

namespace game {

void AllQuestWindowsController::OpenTaskTab() {
    OnOpenWindow.Invoke(AllQuestWindowType::Task);
    if (framework::EventManager* bus = GetEventManager()) bus->Publish(WindowOpenedEvent(kDailyQuestWindow));
}

}  // namespace game
