#include "screens/hud/placements/PlacementUIController.h"

#include "game/monetisation/placements/PlacementAdsController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/placements/PlacementButtonView.h"

namespace game::hud {

void PlacementUIController::Start() {
    // Every button stays hidden until the controller says otherwise.
    if (displayMode == PlacementButtonDisplayMode::SetActive)
        for (PlacementButtonView* view : GetGameObject().GetComponentsInChildren<PlacementButtonView>(true))
            view->GetGameObject().SetActive(false);
    Update();
}

void PlacementUIController::Update() {
    if (bound_.Get()) return;
    if (PlacementAdsController* controller = PlacementAdsController::Current()) Bind(*controller);
}

void PlacementUIController::OnDestroy() {
    changed_.Disconnect();
    timed_.Disconnect();
}

void PlacementUIController::Bind(PlacementAdsController& controller) {
    bound_ = &controller;
    changed_ = controller.OnChangeButtonPlacement.Connect(
        [this](PlacementButtonEntity& button, bool shown) { OnChange(button, shown); });
    timed_ = controller.OnSetButtonTimePlacement.Connect(
        [this](PlacementButtonEntity& button, std::int64_t leftMs) { OnTime(button, leftMs); });
    if (PlacementModel* model = controller.GetModel())
        for (PlacementButtonEntity& button : model->Buttons())
            OnChange(button, button.Placement && button.Placement->IsActive && !button.IsSkipped &&
                                 !controller.IsButtonDisabled(button.Id()));
}

std::vector<PlacementButtonView*> PlacementUIController::ViewsOf(std::int32_t id) const {
    std::vector<PlacementButtonView*> views;
    for (PlacementButtonView* view : GetGameObject().GetComponentsInChildren<PlacementButtonView>(true))
        if (view->idPlacementButton == id) views.push_back(view);
    return views;
}

void PlacementUIController::OnChange(PlacementButtonEntity& button, bool shown) {
    for (PlacementButtonView* view : ViewsOf(button.Id())) {
        view->SetTerm(button.KeyToLocalize);
        if (displayMode == PlacementButtonDisplayMode::SetActive) {
            if (shown) view->SetTime(platform::TimeSpan::Zero());
            view->GetGameObject().SetActive(shown);
        } else {
            const std::int64_t left = button.Placement ? button.Placement->RemainingCooldownMs : 0;
            view->SetTime(platform::TimeSpan::FromMilliseconds(static_cast<double>(shown ? 0 : left)));
            if (platform::Button* tap = view->GetGameObject().GetComponentInChildren<platform::Button>(true))
                tap->SetInteractable(shown);
        }
    }
}

void PlacementUIController::OnTime(PlacementButtonEntity& button, std::int64_t leftMs) {
    if (!button.Config.IsHaveTimerView) return;
    for (PlacementButtonView* view : ViewsOf(button.Id())) {
        view->GetGameObject().SetActive(true);
        view->SetTime(platform::TimeSpan::FromMilliseconds(static_cast<double>(leftMs)));
    }
}

}  // namespace game::hud
