/*
 * Turns the three buttons of the placement window into calls on the building assistant, which
 * holds the preview, the current blueprint and the selected item. Showing the window binds the
 * buttons and hiding it unbinds them. Confirm falls back to Cancel when there is nothing to place,
 * and Cancel is the path that asks for the window to be closed.
 */
#include "game/building/hud/ConfirmBuildingWndController.h"

#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/engine/GameObject.h"

namespace game {

// Looked up on every call and not cached, so a later running instance is picked up; the seam wins
// while it is set.
BuildingAssistant* ConfirmBuildingWndController::Assistant() const {
    if (BuildingAssistant* set = assistant.Get()) return set;
    return BuildingAssistant::Instance();
}

void ConfirmBuildingWndController::OnEnable() {
    if (platform::Button* button = CancelButton.Get()) button->onClick.AddListener({this, &ConfirmBuildingWndController::Cancel});
    if (platform::Button* button = ConfirmButton.Get())
        button->onClick.AddListener({this, &ConfirmBuildingWndController::Confirm});
    if (platform::Button* button = RotateButton.Get()) {
        button->onClick.AddListener({this, &ConfirmBuildingWndController::Rotate});
        BuildingAssistant* building = Assistant();
        const BlueprintEntity* blueprint = building ? building->CurrentBlueprint() : nullptr;
        // Decided once per showing: without an assistant or a blueprint, or with one that cannot
        // turn, the button is hidden.
        button->GetGameObject().SetActive(blueprint && blueprint->Config().IsRotate);
    }
}

void ConfirmBuildingWndController::OnDisable() { DropButtonListeners(); }
void ConfirmBuildingWndController::OnDestroy() { DropButtonListeners(); }

void ConfirmBuildingWndController::DropButtonListeners() {
    for (const auto* button : {&CancelButton, &ConfirmButton, &RotateButton})
        if (platform::Button* live = button->Get()) live->onClick.RemoveAllListeners();
}

// The hook gets the selected object before CancelPlacement runs, while the selection is still the
// one being cancelled. The close broadcast goes out even without an assistant, and needs no
// listener.
void ConfirmBuildingWndController::Cancel() {
    if (BuildingAssistant* building = Assistant()) {
        if (BuildingItemObject* selected = building->Selected())
            if (platform::GameObject* object = selected->buildingItemGO.Get(); object && building->hooks.moveOverObject)
                building->hooks.moveOverObject(*object);
        building->CancelPlacement();
    }
    // The broadcaster's CloseWindow for this window.
    EventMessengerArg1<platform::GameObject*>::BroadcastWithMode(BuildingWindowEvents::CLOSE_WINDOW, &GetGameObject(),
                                                                 MessengerMode::DONT_REQUIRE_LISTENER);
}

void ConfirmBuildingWndController::Confirm() {
    BuildingAssistant* building = Assistant();
    const BlueprintEntity* blueprint = building ? building->CurrentBlueprint() : nullptr;
    if (!building || !building->currentInventoryType || !blueprint) {
        Cancel();
        return;
    }
    // Only the Building inventory is checked against the player's resources, at the moment of the
    // click; items of other inventories go straight to placement.
    if (*building->currentInventoryType == BuildingInventoryType::Building) {
        if (building->CanAfford(*blueprint)) building->ConfirmPlacement();
        return;
    }
    building->ConfirmPlacement();
}

void ConfirmBuildingWndController::Rotate() {
    if (BuildingAssistant* building = Assistant()) building->RotatePreview();
}

} // namespace game
