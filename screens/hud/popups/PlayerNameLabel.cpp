/*
 * Keeps a text widget in step with the controller's name: Initialize writes the current name, then
 * subscribes Show to later changes until OnDestroy unsubscribes it.
 */
#include "screens/hud/popups/PlayerNameLabel.h"

#include "platform/ui/widgets/Text.h"

namespace game::hud {

// Heard from the start, also while hidden, so the label is never stale.
void PlayerNameLabel::Initialize() {
    framework::UIPanel::Initialize();
    NameChangeController* controller = GetController();
    // Without a controller the text stays as it was and listening_ stays false, so OnDestroy has
    // nothing to remove.
    if (!controller) return;
    Show(controller->GetName());
    if (!listening_) {
        controller->AddNameChanged({this, &PlayerNameLabel::Show});
        listening_ = true;
    }
}

void PlayerNameLabel::OnDestroy() {
    if (NameChangeController* controller = GetController(); controller && listening_)
        controller->RemoveNameChanged({this, &PlayerNameLabel::Show});
    listening_ = false;
}

void PlayerNameLabel::Show(const std::string& name) {
    if (platform::Text* text = label.Get()) text->SetText(name);
}

}  // namespace game::hud
