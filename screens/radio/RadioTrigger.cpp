/*
 * Links a radio set in the scene to the radio window. Start finds the window once and keeps weak
 * references, and the two use handlers then show or hide it through them.
 */
#include "screens/radio/RadioTrigger.h"

#include <string>

#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "platform/animation/Animator.h"
#include "platform/runtime/Log.h"
#include "screens/radio/RadioUI.h"
#include "ui/general/Trigger.h"
#include "ui/windows/UIWindow.h"

namespace game::radio {

bool RadioTrigger::IndicatorShown(const std::string& flags) {
    // The flags are "0"/"1" digits; read as a decimal number they are above 0
    // exactly when one digit is not "0". Reading digit by digit keeps a long
    // text from overflowing.
    for (char digit : flags)
        if (digit >= '1' && digit <= '9') return true;
    return false;
}

// RadioUI makes itself current in its Awake, so the lookup waits until Start. On failure nothing
// is stored, and the empty window_ turns both use handlers into no-ops.
void RadioTrigger::Start() {
    RadioUI* radio = RadioUI::Current();
    windows::UIWindow* own = radio ? radio->GetComponent<windows::UIWindow>() : nullptr;
    if (!own) {
        platform::Log::Warning(kNoWindowWarning, this);
        return;
    }
    radioUI_ = radio;
    window_ = own;
    animator_ = GetComponent<platform::Animator>();
    trigger_ = GetComponent<general::Trigger>();
    if (platform::GameObject* light = indicator.Get()) {
        radio->SetIndicator(light);
        GameManager* manager = GameManager::Instance();
        // Without a manager the default flags decide: "0100011" has a 1 as its second digit, so
        // the light is on.
        const std::string flags = manager ? manager->Radio().GetRadioMessageFlags()
                                          : std::string(GameManagerRadioController::kDefaultMessages);
        light->SetActive(IndicatorShown(flags));
    }
}

bool RadioTrigger::OnTriggerUsed(platform::GameObject*) {
    if (windows::UIWindow* shown = window_.Get()) shown->Show();
    return false;
}

bool RadioTrigger::OnTriggerUnUsed(platform::GameObject*) {
    // The player may have closed the window already, so a hidden one is not hidden again.
    if (windows::UIWindow* shown = window_.Get(); shown && shown->IsVisible()) shown->Hide();
    return false;
}

}  // namespace game::radio
