/*
 * Shows a translated title and description with one of two buttons: a plain confirmation, or an
 * agreement that is passed on to the raider contact. Show writes the texts, brings the dialog up
 * and then picks the button; either button ends in Hide. Showing, hiding and the visibility test
 * use the window component when there is one and the object's active state otherwise.
 */
#include "screens/inventory/raiders/RaiderDialogWindow.h"

#include "game/progression/raiders/RaiderContact.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/LocalizationManager.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

void RaiderDialogWindow::Awake() {
    // Takes the shared place without checking for a holder, so the dialog that woke last is the
    // one served.
    IRaiderDialog::Serve(this);
    if (platform::Button* button = okButton.Get())
        button->onClick.AddListener(platform::Delegate<void()>(this, &RaiderDialogWindow::Ok));
    if (platform::Button* button = agreeButton.Get())
        button->onClick.AddListener(platform::Delegate<void()>(this, &RaiderDialogWindow::Agree));
}

void RaiderDialogWindow::OnDestroy() {
    if (platform::Button* button = okButton.Get())
        button->onClick.RemoveListener(platform::Delegate<void()>(this, &RaiderDialogWindow::Ok));
    if (platform::Button* button = agreeButton.Get())
        button->onClick.RemoveListener(platform::Delegate<void()>(this, &RaiderDialogWindow::Agree));
    // Another dialog may have taken the place since, and only the current holder may empty it.
    if (IRaiderDialog::Current() == this) IRaiderDialog::Serve(nullptr);
}

void RaiderDialogWindow::Show(const std::string& titleKey, const std::string& descriptionKey, bool isAgree) {
    if (platform::Text* text = titleText.Get()) text->SetText(platform::LocalizationManager::GetTranslation(titleKey));
    if (platform::Text* text = descriptionText.Get())
        text->SetText(platform::LocalizationManager::GetTranslation(descriptionKey));
    // Showing wakes the window's children: the buttons are chosen after it.
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Show();
    else
        GetGameObject().SetActive(true);
    // The buttons exclude each other: with isAgree true, the agree button is active and the ok
    // button is not, and false reverses this.
    if (platform::Button* button = okButton.Get()) button->GetGameObject().SetActive(!isAgree);
    if (platform::Button* button = agreeButton.Get()) button->GetGameObject().SetActive(isAgree);
}

bool RaiderDialogWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    return GetGameObject().ActiveInHierarchy();
}

void RaiderDialogWindow::Hide() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

void RaiderDialogWindow::Ok() { Hide(); }

// Without a contact nobody is told, but the dialog still closes.
void RaiderDialogWindow::Agree() {
    if (RaiderContact* contact = RaiderContact::Instance()) contact->Agree();
    Hide();
}

}  // namespace game::inventory
