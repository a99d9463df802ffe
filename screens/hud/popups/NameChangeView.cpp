/*
 * Shows the name popup and passes the player's input to the name controller. Opening is a round
 * trip: OpenWindow asks the controller, whose request comes back to Show. Edit and EndEdit form a
 * pair that rearranges the panel for typing and puts it back, while Submit checks the text, hands
 * it over and closes. Permit switches the controls when the controller changes its answer.
 */
#include "screens/hud/popups/NameChangeView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"

namespace game::hud {

void NameChangeView::Initialize() {
    UIPanel::Initialize();
    SetActive(false);
}

void NameChangeView::Subscribe() {
    UIPanel::Subscribe();
    NameChangeController* controller = GetController();
    // Without a controller nothing is connected and subscribed_ stays false, so a later call can
    // still do the work.
    if (subscribed_ || !controller) return;
    controller->AddOpenRequested({this, &NameChangeView::Show});
    controller->AddEditRequested({this, &NameChangeView::Edit});
    controller->AddCanChangeNameChanged({this, &NameChangeView::Permit});
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &NameChangeView::Close});
    if (platform::Button* button = submitButton.Get()) button->onClick.AddListener({this, &NameChangeView::Submit});
    if (platform::InputField* field = inputField.Get()) field->onEndEdit.AddListener({this, &NameChangeView::EndEdit});
    subscribed_ = true;
}

void NameChangeView::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    // The controller may be gone by now; the button and field listeners are removed regardless.
    if (NameChangeController* controller = GetController()) {
        controller->RemoveOpenRequested({this, &NameChangeView::Show});
        controller->RemoveEditRequested({this, &NameChangeView::Edit});
        controller->RemoveCanChangeNameChanged({this, &NameChangeView::Permit});
    }
    if (platform::Button* button = closeButton.Get()) button->onClick.RemoveListener({this, &NameChangeView::Close});
    if (platform::Button* button = submitButton.Get()) button->onClick.RemoveListener({this, &NameChangeView::Submit});
    if (platform::InputField* field = inputField.Get())
        field->onEndEdit.RemoveListener({this, &NameChangeView::EndEdit});
}

void NameChangeView::SetTextColor(const platform::Color& color) {
    if (platform::InputField* field = inputField.Get())
        if (platform::Text* text = field->textComponent.Get()) text->SetColor(color);
}

void NameChangeView::SetInteractable(bool on) {
    if (platform::Button* button = submitButton.Get()) button->interactable = on;
    if (platform::InputField* field = inputField.Get()) field->interactable = on;
}

void NameChangeView::ShowCooldown(bool shown) {
    if (TimerText* timer = cooldownTimer.Get()) timer->GetGameObject().SetActive(shown);
}

void NameChangeView::OpenWindow() {
    if (NameChangeController* controller = GetController()) controller->OpenWindow();
}

void NameChangeView::Show() {
    NameChangeController* controller = GetController();
    if (!controller) return;
    const bool canChange = controller->CanChangeName();
    const std::string name = controller->GetName();
    SetActive(true);
    SetInteractable(canChange);
    SetTextColor(normalColor);
    ShowCooldown(!canChange);
    // The time is set even when the timer is hidden, so it holds a current value if Permit shows
    // it later.
    if (TimerText* timer = cooldownTimer.Get()) timer->Set(controller->GetCooldownRemaining());
    // Filling in the current name is not an edit by the player, so the field's change listeners
    // are not told.
    if (platform::InputField* field = inputField.Get()) field->SetTextWithoutNotify(name);
    platform::Log::Info(std::string("[NameChange] The name popup opens: ") + (canChange ? "the name may change" : "cooldown"), this);
}

void NameChangeView::Permit(bool canChange) {
    // Works on an open popup and leaves the typed text alone, so a cooldown ending does not wipe
    // what the player wrote.
    SetInteractable(canChange);
    ShowCooldown(!canChange);
}

void NameChangeView::Close() {
    SetActive(false);
    SetTextColor(normalColor);
}

void NameChangeView::Submit() {
    NameChangeController* controller = GetController();
    platform::InputField* field = inputField.Get();
    if (!controller || !field) return;
    const std::string text = field->GetText();
    // A refused name returns before Close, so the text stays in the field to be corrected. The
    // check reads the field again and does not depend on the colour EndEdit left.
    if (!controller->IsValidName(text)) {
        SetTextColor(errorColor);
        return;
    }
    controller->TryChangeName(text);
    SetTextColor(normalColor);
    Close();
}

void NameChangeView::Edit() {
    NameChangeController* controller = GetController();
    // During a cooldown the layout stays as it is.
    if (!controller || !controller->CanChangeName()) return;
    if (platform::GameObject* hidden = hiddenWhileEditing.Get()) hidden->SetActive(false);
    // A screen 1920 pixels high puts the panel at y = 480.
    if (platform::RectTransform* rect = movingPanel.Get())
        rect->SetAnchoredPosition({0, static_cast<float>(platform::Screen::height()) * 0.25f});
    SetTextColor(normalColor);
}

void NameChangeView::EndEdit(std::string text) {
    // Restored without asking CanChangeName, so a cooldown that begins during typing cannot leave
    // the panel raised or the object hidden.
    if (platform::GameObject* hidden = hiddenWhileEditing.Get()) hidden->SetActive(true);
    if (platform::RectTransform* rect = movingPanel.Get()) rect->SetAnchoredPosition({0, 0});
    NameChangeController* controller = GetController();
    // This only colours the text; the name is not sent until Submit. Without a controller the name
    // cannot be checked and gets the error colour.
    SetTextColor(controller && controller->IsValidName(text) ? normalColor : errorColor);
}

}  // namespace game::hud
