#include "screens/worldmap/autogather/AutoGatherAllItemsButtonsUIController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"

namespace game::worldmap {
namespace {

void Show(const platform::WeakRef<platform::Button>& button, bool shown) {
    if (platform::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

}  // namespace

void AutoGatherAllItemsButtonsUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    ShowForSite();
    AutoGatherAllItemsController* controller = GetController();
    if (subscribed_ || !controller) return;
    controller->VisibilityChanged.Add({this, &AutoGatherAllItemsButtonsUIController::OnVisibilityChanged});
    controller->ItemsChanged.Add({this, &AutoGatherAllItemsButtonsUIController::ShowForSite});
    if (platform::Button* open = openButton.Get())
        open->onClick.AddListener({this, &AutoGatherAllItemsButtonsUIController::OnOpen});
    if (platform::Button* close = closeButton.Get())
        close->onClick.AddListener({this, &AutoGatherAllItemsButtonsUIController::OnClose});
    subscribed_ = true;
}

void AutoGatherAllItemsButtonsUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    if (AutoGatherAllItemsController* controller = GetController())
        controller->VisibilityChanged.Remove({this, &AutoGatherAllItemsButtonsUIController::OnVisibilityChanged});
    if (AutoGatherAllItemsController* controller = GetController())
        controller->ItemsChanged.Remove({this, &AutoGatherAllItemsButtonsUIController::ShowForSite});
    if (platform::Button* open = openButton.Get())
        open->onClick.RemoveListener({this, &AutoGatherAllItemsButtonsUIController::OnOpen});
    if (platform::Button* close = closeButton.Get())
        close->onClick.RemoveListener({this, &AutoGatherAllItemsButtonsUIController::OnClose});
}

void AutoGatherAllItemsButtonsUIController::ShowForSite() {
    AutoGatherAllItemsController* controller = GetController();
    Show(closeButton, false);
    Show(openButton, controller && controller->Items());
}

void AutoGatherAllItemsButtonsUIController::OnVisibilityChanged(bool visible) {
    Show(openButton, !visible);
    Show(closeButton, visible);
}

void AutoGatherAllItemsButtonsUIController::OnOpen() {
    if (AutoGatherAllItemsController* controller = GetController()) controller->SetVisible(true);
}

void AutoGatherAllItemsButtonsUIController::OnClose() {
    if (AutoGatherAllItemsController* controller = GetController()) controller->SetVisible(false);
}

}  // namespace game::worldmap
