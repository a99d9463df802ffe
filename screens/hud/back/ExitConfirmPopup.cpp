/*
 * Wires the quit dialog to its buttons and to a back-press closer, and runs the quit itself. Awake
 * finds or adds the closer and then subscribes; from there a quit request reaches SetActive, which
 * switches the dialog object. OnDestroy undoes the same subscriptions.
 */
#include "screens/hud/back/ExitConfirmPopup.h"

#include "framework/events/EventManager.h"
#include "framework/core/ArchitectureCore.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"
#include "screens/hud/back/ApplicationExitEvent.h"

namespace game::hud {

void ExitConfirmPopup::Awake() {
    // A closer set in the scene wins, then one already on this object; one is added only when both
    // are absent, so the subscription below has a closer to use.
    if (!Controller) {
        BackPressCloser* closer = GetGameObject().GetComponent<BackPressCloser>();
        Controller = closer ? closer : &GetGameObject().AddComponent<BackPressCloser>();
    }
    Hide();
    for (const auto* button : {&cancelButton, &secondCancelButton})
        if (platform::Button* cancel = button->Get()) cancel->onClick.AddListener({this, &ExitConfirmPopup::Hide});
    if (platform::Button* exit = exitButton.Get()) exit->onClick.AddListener({this, &ExitConfirmPopup::Exit});
    if (BackPressCloser* closer = Controller.Get()) closer->AddQuitRequested({this, &ExitConfirmPopup::SetActive});
}

// Each removal names the same object and method as the subscription in Awake; a button or closer
// already gone is skipped.
void ExitConfirmPopup::OnDestroy() {
    for (const auto* button : {&cancelButton, &secondCancelButton})
        if (platform::Button* cancel = button->Get()) cancel->onClick.RemoveListener({this, &ExitConfirmPopup::Hide});
    if (platform::Button* exit = exitButton.Get()) exit->onClick.RemoveListener({this, &ExitConfirmPopup::Exit});
    if (BackPressCloser* closer = Controller.Get()) closer->RemoveQuitRequested({this, &ExitConfirmPopup::SetActive});
}

void ExitConfirmPopup::SetActive(bool state) {
    if (platform::GameObject* shown = dialog.Get()) {
        // Logged only on the change from hidden to shown, so a repeated request adds no second
        // line.
        if (state && !shown->ActiveSelf()) platform::Log::Info("[ExitPopup] Exit dialog shown");
        shown->SetActive(state);
    }
}

bool ExitConfirmPopup::Shown() const {
    const platform::GameObject* shown = dialog.Get();
    return shown && shown->ActiveInHierarchy();
}

// Without a core or a bus the event is skipped and the game still quits.
void ExitConfirmPopup::Exit() {
    Hide();
    platform::Log::Info("[ExitPopup] Exit: the game quits");
    // The game core's bus.
    if (framework::ArchitectureCore* core = framework::ArchitectureCore::Instance())
        if (framework::EventManager* bus = core->GetEventManager()) bus->Publish(ApplicationExitEvent());
    // The engine finishes the frame, then saves and quits.
    platform::Application::Quit();
}

}  // namespace game::hud
