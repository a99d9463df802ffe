/*
 * Fills its labels from a request and forwards its two buttons to that request. Confirm and Cancel
 * do not hide the popup, so the request's listeners have to, as those of CloudConnectUIController
 * do. Listeners are added in Subscribe and removed in Unsubscribe, and the two must match.
 */
#include "screens/cloud/CloudMessagePopup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"

namespace ui {

void CloudMessagePopup::Subscribe() {
    UIPanel::Subscribe();
    if (platform::Button* button = confirmButton.Get()) button->onClick.AddListener({this, &CloudMessagePopup::Confirm});
    if (platform::Button* button = cancelButton.Get()) button->onClick.AddListener({this, &CloudMessagePopup::Cancel});
}

void CloudMessagePopup::Unsubscribe() {
    UIPanel::Unsubscribe();
    if (platform::Button* button = confirmButton.Get())
        button->onClick.RemoveListener({this, &CloudMessagePopup::Confirm});
    if (platform::Button* button = cancelButton.Get()) button->onClick.RemoveListener({this, &CloudMessagePopup::Cancel});
}

void CloudMessagePopup::Show() { SetActive(true); }

void CloudMessagePopup::Initialize(CloudPopupRequest& requestData, const platform::Object& holder) {
    // Replaces the request the buttons act on, so one popup can serve different requests in turn.
    request_.Keep(requestData, holder);
    if (CloudAwareBehaviour* text = title.Get()) text->SetText(requestData.Title);
    if (CloudAwareBehaviour* text = message.Get()) text->SetText(requestData.Message);
    if (CloudAwareBehaviour* text = confirmLabel.Get()) text->SetText(requestData.ConfirmText);
    if (CloudAwareBehaviour* text = cancelLabel.Get()) text->SetText(requestData.CancelText);
    // Applied for each request, not just for warnings: after a warning, a request of another type
    // turns the warning objects off again.
    const bool warning = requestData.Type == CloudPopupType::Warning;
    for (const auto& slot : warningObjects)
        if (platform::GameObject* object = slot.Get()) object->SetActive(warning);
}

void CloudMessagePopup::Confirm() { request_.Confirm(); }

void CloudMessagePopup::Cancel() { request_.Cancel(); }

} // namespace ui
