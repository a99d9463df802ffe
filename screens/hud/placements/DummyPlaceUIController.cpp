#include "screens/hud/placements/DummyPlaceUIController.h"

#include "game/monetisation/placements/PlacementAdsController.h"
#include "platform/engine/GameObject.h"

namespace game::hud {

void DummyPlaceUIController::Start() {
    for (DummyPlace& place : places)
        if (platform::GameObject* object = place.target.Get()) object->SetActive(true);
    // Binding is tried after the objects are shown, so that default cannot overwrite a change
    // reported once bound.
    Update();
}

void DummyPlaceUIController::Update() {
    if (bound_.Get()) return;
    PlacementAdsController* controller = PlacementAdsController::Current();
    if (!controller) return;
    bound_ = controller;
    changed_ = controller->OnChangeButtonPlacement.Connect(
        [this](PlacementButtonEntity& button, bool shown) { SetShown(button.Id(), !shown); });
    // A running countdown takes the button's place, so the stand-in steps aside.
    timed_ = controller->OnSetButtonTimePlacement.Connect(
        [this](PlacementButtonEntity& button, std::int64_t leftMs) { SetShown(button.Id(), leftMs < 0); });
}

void DummyPlaceUIController::OnDestroy() {
    changed_.Disconnect();
    timed_.Disconnect();
}

void DummyPlaceUIController::SetShown(std::int32_t idPlacementButton, bool shown) {
    for (DummyPlace& place : places)
        if (place.idPlacementButton == idPlacementButton)
            if (platform::GameObject* object = place.target.Get()) object->SetActive(shown);
}

}  // namespace game::hud
