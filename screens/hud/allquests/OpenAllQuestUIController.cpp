/*
 * Turns a click on the HUD's quest button into a call to the quest window controller, followed by
 * two bus events. The click listener stays from Subscribe until Unsubscribe or OnDestroy, on the
 * button remembered in listened_.
 */
#include "screens/hud/allquests/OpenAllQuestUIController.h"

#include "framework/core/ArchitectureCore.h"
#include "framework/events/EventManager.h"
#include "platform/runtime/Log.h"
#include "ui/events/UiEventRecords.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {

void OpenAllQuestUIController::Subscribe() {
    UIPanel::Subscribe();
    // A second Subscribe with the listener still in place adds nothing, so one click calls Open
    // once.
    if (platform::Button* own = button.Get(); own && !listened_) {
        own->onClick.AddListener(platform::Delegate<void()>(this, &OpenAllQuestUIController::Open));
        listened_ = own;
    }
}

void OpenAllQuestUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    StopListening();
}

void OpenAllQuestUIController::OnDestroy() {
    StopListening();
    UIPanel::OnDestroy();
}

void OpenAllQuestUIController::StopListening() {
    if (platform::Button* own = listened_.Get())
        own->onClick.RemoveListener(platform::Delegate<void()>(this, &OpenAllQuestUIController::Open));
    listened_.Reset();
}

void OpenAllQuestUIController::Open() {
    QuestUIWindowController* controller = GetController();
    // The controller bound to this view wins; the global instance is only the fallback.
    if (!controller) controller = QuestUIWindowController::Instance();
    if (!controller) {
        platform::Log::Warning("[OpenAllQuestUIController] no quest window controller to open", this);
        return;
    }
    // The controller is called before the events go out, and the return above keeps a press
    // without a controller unannounced.
    controller->ShowQuest(QuestType::MainPlot);
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) {
        bus->Publish(events::NamedData(buttonType));
        bus->Publish(WindowOpenedEvent(kWindowId));
    }
}

}  // namespace game::hud
