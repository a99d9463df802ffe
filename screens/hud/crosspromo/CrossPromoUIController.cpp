/*
 * Shows or hides the cross-promotion panel as its controller reports the promotion active or not.
 * The open button asks the controller for the store page and leaves the panel up; the close button
 * hides the panel without telling the controller.
 */
#include "screens/hud/crosspromo/CrossPromoUIController.h"

#include "platform/ui/widgets/Button.h"

namespace game::hud {

void CrossPromoUIController::Initialize() {
    UIPanel::Initialize();
    // Hide first, then ask for the state: the other way round, this would hide a panel the answer
    // had just shown.
    Disable();
    // A check that finished before the panel was bound shows it at once.
    if (monetisation::CrossPromoController* controller = GetController()) controller->NotifyActive();
}

void CrossPromoUIController::Subscribe() {
    UIPanel::Subscribe();
    if (platform::Button* b = openButton.Get()) b->onClick.AddListener({this, &CrossPromoUIController::OnOpen});
    if (platform::Button* b = closeButton.Get()) b->onClick.AddListener({this, &CrossPromoUIController::OnClose});
    if (monetisation::CrossPromoController* controller = GetController())
        controller->OnActiveChanged.Add({this, &CrossPromoUIController::OnActiveChanged});
}

void CrossPromoUIController::Unsubscribe() {
    UIPanel::Unsubscribe();
    // Each removal names the same object and method as the matching add in Subscribe; keep the two
    // lists in step.
    if (platform::Button* b = openButton.Get()) b->onClick.RemoveListener({this, &CrossPromoUIController::OnOpen});
    if (platform::Button* b = closeButton.Get()) b->onClick.RemoveListener({this, &CrossPromoUIController::OnClose});
    if (monetisation::CrossPromoController* controller = GetController())
        controller->OnActiveChanged.Remove({this, &CrossPromoUIController::OnActiveChanged});
}

void CrossPromoUIController::OnOpen() {
    if (monetisation::CrossPromoController* controller = GetController()) controller->OpenStorePage();
}

void CrossPromoUIController::OnClose() { Disable(); }

void CrossPromoUIController::OnActiveChanged(bool value) { SetActive(value); }

}  // namespace game::hud
