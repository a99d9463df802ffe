/*
 * Shows a request with a random code and forwards its buttons to that request. The Initialize that
 * takes a request fills the popup; after that, each change of the input field passes through
 * OnInputChanged to UpdateInteractable, which decides whether confirming is possible. Subscribe
 * and Unsubscribe must name the same listeners, or one would outlive its subscription.
 */
#include "screens/cloud/CloudCodeConfirmPopup.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"

namespace ui {

void CloudCodeConfirmPopup::Initialize() {
    UIPanel::Initialize();
    if (platform::InputField* field = input.Get()) field->contentType = platform::InputField::ContentType::IntegerNumber;
}

void CloudCodeConfirmPopup::Subscribe() {
    UIPanel::Subscribe();
    if (platform::Button* button = cancelButton.Get()) button->onClick.AddListener({this, &CloudCodeConfirmPopup::Cancel});
    if (platform::Button* button = confirmButton.Get())
        button->onClick.AddListener({this, &CloudCodeConfirmPopup::Confirm});
    if (platform::InputField* field = input.Get())
        field->onValueChanged.AddListener({this, &CloudCodeConfirmPopup::OnInputChanged});
}

void CloudCodeConfirmPopup::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* button = cancelButton.Get())
        button->onClick.RemoveListener({this, &CloudCodeConfirmPopup::Cancel});
    if (platform::Button* button = confirmButton.Get())
        button->onClick.RemoveListener({this, &CloudCodeConfirmPopup::Confirm});
    if (platform::InputField* field = input.Get())
        field->onValueChanged.RemoveListener({this, &CloudCodeConfirmPopup::OnInputChanged});
}

void CloudCodeConfirmPopup::Initialize(CloudPopupRequest& requestData, const platform::Object& holder) {
    request_.Keep(requestData, holder);
    // The upper bound is excluded. A draw of 7 is shown as "7", without padding, and must be typed
    // that way.
    code_ = platform::Random::Range(0, 10000);
    if (platform::Text* label = codeLabel.Get()) label->SetText(std::to_string(code_));
    if (CloudAwareBehaviour* text = title.Get()) text->SetText(requestData.Title);
    if (CloudAwareBehaviour* text = message.Get()) text->SetText(requestData.Message);
    if (CloudAwareBehaviour* text = confirmLabel.Get()) text->SetText(requestData.ConfirmText);
    if (CloudAwareBehaviour* text = cancelLabel.Get()) text->SetText(requestData.CancelText);
    const bool warning = requestData.Type == CloudPopupType::Warning;
    // Set in both directions, so objects shown for an earlier warning are hidden again when the
    // popup is reused for another type of request.
    for (const auto& slot : warningObjects)
        if (platform::GameObject* object = slot.Get()) object->SetActive(warning);
    // Text left in the field from an earlier showing is checked against the new code at once,
    // without waiting for the player to type. With no input field the empty string is compared,
    // and it never matches a code.
    UpdateInteractable(input.Get() ? input.Get()->GetText() : std::string());
}

void CloudCodeConfirmPopup::OnInputChanged(std::string text) { UpdateInteractable(text); }

void CloudCodeConfirmPopup::UpdateInteractable(const std::string& text) {
    platform::Button* button = confirmButton.Get();
    if (!button) return;
    const platform::Text* label = codeLabel.Get();
    // Compared as text with what the label shows, not as a number with code_. Without a label
    // there is nothing to match, so the button stays disabled.
    button->SetInteractable(label && text == label->GetText());
}

void CloudCodeConfirmPopup::Confirm() { request_.Confirm(); }

void CloudCodeConfirmPopup::Cancel() { request_.Cancel(); }

} // namespace ui
