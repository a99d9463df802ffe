/*
 * Opens the quest window on the main plot when its button is clicked, then announces this on the
 * event bus. The click listener is held between Subscribe and Unsubscribe, and listening_ keeps
 * repeated Subscribe calls from adding it twice.
 */
#include "screens/hud/quests/OpenAllQuestUIController.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "platform/runtime/Log.h"
#include "ui/events/UiEventRecords.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {

void OpenAllQuestUIController::Subscribe() {
    UIPanel::Subscribe();
    if (platform::Button* own = button.Get(); own && !listening_) {
        own->onClick.AddListener(platform::Delegate<void()>(this, &OpenAllQuestUIController::Open));
        listening_ = true;
    }
}

void OpenAllQuestUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* own = button.Get(); own && listening_)
        own->onClick.RemoveListener(platform::Delegate<void()>(this, &OpenAllQuestUIController::Open));
    // Cleared even when the button has gone, so a later Subscribe can listen again.
    listening_ = false;
}

void OpenAllQuestUIController::Open() {
    QuestUIWindowController* controller = GetController();
    if (!controller) controller = QuestUIWindowController::Instance();
    if (!controller) {
        platform::Log::Warning("[OpenAllQuestUIController] no quest window controller to open", this);
        return;
    }
    controller->ShowQuest(QuestType::MainPlot);
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    // The window is already showing by now; without a core or an event manager only the two events
    // are left out.
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) {
        bus->Publish(events::NamedData(buttonType));
        bus->Publish(WindowOpenedEvent(kWindowId));
    }
}

}  // namespace game::hud
