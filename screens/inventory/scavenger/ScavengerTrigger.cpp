/*
 * Shows the scavenger's window when its trigger is used and hides it when the use ends. The window
 * registers itself in its Awake, which has to run before Start here; otherwise both references
 * stay empty.
 */
#include "screens/inventory/scavenger/ScavengerTrigger.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/scavenger/ScavengerWindow.h"
#include "screens/inventory/slots/GameWindows.h"
#include "ui/general/Trigger.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

void ScavengerTrigger::Start() {
    auto* scavenger = dynamic_cast<ScavengerWindow*>(GameWindows::Current().scavenger);
    windows::UIWindow* own = scavenger ? scavenger->GetComponent<windows::UIWindow>() : nullptr;
    if (!own) {
        platform::Log::Warning(kNoWindowWarning, this);
        return;
    }
    window_ = own;
    trigger_ = GetComponent<general::Trigger>();
}

bool ScavengerTrigger::OnTriggerUsed(platform::GameObject*) {
    if (windows::UIWindow* shown = window_.Get()) shown->Show();
    return false;
}

bool ScavengerTrigger::OnTriggerUnUsed(platform::GameObject*) {
    // The player may already have closed the window with its own button, so only a visible one is
    // hidden.
    if (windows::UIWindow* shown = window_.Get(); shown && shown->IsVisible()) shown->Hide();
    return false;
}

}  // namespace game::inventory
