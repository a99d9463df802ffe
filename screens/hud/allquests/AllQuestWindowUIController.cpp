/*
 * Connects the window to its controller's open event and to its close button. An open request
 * shows the window and passes the asked tab to the toggles; a close click publishes a window event
 * and then hides the window. The weak references to the followed controller and the listened
 * button keep a listener from being added twice and tell the teardown what to detach from.
 */
#include "screens/hud/allquests/AllQuestWindowUIController.h"

#include <string>

#include "framework/events/EventManager.h"
#include "platform/runtime/Log.h"
#include "screens/hud/allquests/AllQuestControllers.h"
#include "ui/windows/WindowEvents.h"

namespace game::hud {

void AllQuestWindowUIController::Subscribe() {
    UIContainer::Subscribe();
    if (!followed_) {
        if (AllQuestWindowsController* controller = BoundOrRegistered<AllQuestWindowsController>(*this)) {
            controller->OnOpenWindow.Add(
                platform::Delegate<void(AllQuestWindowType)>(this, &AllQuestWindowUIController::OnOpenWindow));
            followed_ = controller;
        } else {
            platform::Log::Warning("[AllQuestWindow] no all-quest window controller: the window stays closed", this);
        }
    }
    // The button is remembered apart from closeButton, so the listener comes off the button it was
    // added to even if closeButton is set to another one.
    if (platform::Button* close = closeButton.Get(); close && !listenedClose_) {
        close->onClick.AddListener(platform::Delegate<void()>(this, &AllQuestWindowUIController::Close));
        listenedClose_ = close;
    }
}

void AllQuestWindowUIController::Unsubscribe() {
    UIContainer::Unsubscribe();
    StopListening();
}

void AllQuestWindowUIController::OnDestroy() {
    StopListening();
    UIContainer::OnDestroy();
}

// Runs from both Unsubscribe and OnDestroy; the resets make a second run do nothing and let a
// later Subscribe connect again.
void AllQuestWindowUIController::StopListening() {
    if (AllQuestWindowsController* controller = followed_.Get())
        controller->OnOpenWindow.Remove(
            platform::Delegate<void(AllQuestWindowType)>(this, &AllQuestWindowUIController::OnOpenWindow));
    followed_.Reset();
    if (platform::Button* close = listenedClose_.Get())
        close->onClick.RemoveListener(platform::Delegate<void()>(this, &AllQuestWindowUIController::Close));
    listenedClose_.Reset();
}

void AllQuestWindowUIController::OnOpenWindow(AllQuestWindowType tab) {
    // Shown before the toggles are told, so a tab handler that hides the window has the last word.
    SetActive(true);
    // A toggle may hide or destroy the window in its tab's handler: the list
    // is walked by weak reference.
    const std::vector<platform::WeakRef<MainToggleView>> list = toggles;
    for (const auto& slot : list)
        if (MainToggleView* toggle = slot.Get()) toggle->ApplyTab(tab);
}

void AllQuestWindowUIController::Close() {
    platform::Log::Info(std::string("[AllQuestWindow] ") + WindowEvent::kScreenClosed + " " + kWindowId);
    framework::ArchitectureCore* core = framework::ArchitectureCore::Instance();
    // Without a core or a bus the window still hides, only unannounced.
    if (framework::EventManager* bus = core ? core->GetEventManager() : nullptr) bus->Publish(WindowEvent(kWindowId, ""));
    SetActive(false);
}

}  // namespace game::hud
