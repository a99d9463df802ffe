/*
 * Ties a button's click to the name controller's BeginEdit. Initialize adds the listener and
 * OnDestroy removes it, with listening_ keeping the two in step.
 */
#include "screens/hud/popups/PlayerNameButton.h"

#include "platform/ui/widgets/Button.h"

namespace game::hud {

void PlayerNameButton::Initialize() {
    framework::UIPanel::Initialize();
    if (platform::Button* clicked = button.Get(); clicked && !listening_) {
        clicked->onClick.AddListener({this, &PlayerNameButton::Click});
        listening_ = true;
    }
}

void PlayerNameButton::OnDestroy() {
    // The button is held weakly and may be gone by now; then there is nothing to unregister from.
    if (platform::Button* clicked = button.Get(); clicked && listening_)
        clicked->onClick.RemoveListener({this, &PlayerNameButton::Click});
    listening_ = false;
}

void PlayerNameButton::Click() {
    if (NameChangeController* controller = GetController()) controller->BeginEdit();
}

}  // namespace game::hud
