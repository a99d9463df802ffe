/*
 * Drives the window of a selected piece of furniture: put back, move, turn or improve it through
 * the building assistant. Refresh reads the selection and decides which buttons apply, stores the
 * object's present angle for Rotate, and rebuilds the list of improvement requirements from a row
 * template. It runs when the window is enabled and on each improvement update from the messenger.
 * The buttons carry no data of their own, so every click acts on the assistant's selection at that
 * moment.
 */
#include "game/building/hud/ManageFurnitureWndController.h"

#include <cmath>
#include <vector>

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/hud/HudShow.h"
#include "game/building/hud/RequireResourceItemController.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemAmount.h"
#include "game/items/ItemController.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"

namespace game {
namespace {

using hud_show::Show;

MessengerHandler<void()> RefreshHandler(ManageFurnitureWndController& window) {
    return MessengerHandler<void()>::Bind(window, &ManageFurnitureWndController::Refresh);
}

// Folds a missing selection, item or blueprint into one null, so callers test only once.
const BlueprintEntity* BlueprintOf(const BuildingItemObject* selected) {
    return selected && selected->buildingItem ? selected->buildingItem->GetBlueprint() : nullptr;
}

} // namespace

BuildingAssistant* ManageFurnitureWndController::Assistant() const {
    if (BuildingAssistant* set = assistant.Get()) return set;
    return BuildingAssistant::Instance();
}

void ManageFurnitureWndController::OnEnable() {
    if (platform::Button* button = PutBackButton.Get())
        button->onClick.AddListener({this, &ManageFurnitureWndController::PutBack});
    if (platform::Button* button = MoveButton.Get()) button->onClick.AddListener({this, &ManageFurnitureWndController::Move});
    if (platform::Button* button = RotateButton.Get())
        button->onClick.AddListener({this, &ManageFurnitureWndController::Rotate});
    if (platform::Button* button = ImproveButton.Get())
        button->onClick.AddListener({this, &ManageFurnitureWndController::Improve});
    EventMessenger::AddListener(BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF, RefreshHandler(*this));
    Refresh();
}

void ManageFurnitureWndController::OnDisable() {
    for (const auto* button : {&PutBackButton, &MoveButton, &RotateButton, &ImproveButton})
        if (platform::Button* live = button->Get()) live->onClick.RemoveAllListeners();
    // A hidden window no longer refreshes; OnEnable calls Refresh itself to catch up.
    EventMessenger::RemoveListener(BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF, RefreshHandler(*this));
}

void ManageFurnitureWndController::OnDestroy() {
    for (const auto* button : {&PutBackButton, &MoveButton, &RotateButton})
        if (platform::Button* live = button->Get()) live->onClick.RemoveAllListeners();
}

void ManageFurnitureWndController::PutBack() {
    if (BuildingAssistant* building = Assistant()) building->PutBackSelected();
}

void ManageFurnitureWndController::Move() {
    if (BuildingAssistant* building = Assistant()) building->MoveSelected();
}

void ManageFurnitureWndController::Rotate() {
    BuildingAssistant* building = Assistant();
    const BlueprintEntity* blueprint = BlueprintOf(building ? building->Selected() : nullptr);
    // A blueprint is found only through an assistant, so building needs no check of its own. The
    // angle is the one stored by the last Refresh, not read from the object here.
    if (blueprint && blueprint->Config().IsRotate) building->RotateSelected(angle_);
}

void ManageFurnitureWndController::Improve() {
    if (BuildingAssistant* building = Assistant()) building->ImproveSelected();
}

// False only when the item's name equals the name of the selected furniture's blueprint, so the
// piece being improved is not listed as a requirement of its own improvement. Items are matched by
// name, not by id. An item without configuration gets an empty name and so counts as another
// requirement unless the blueprint's name is empty too; without a blueprint everything counts.
bool ManageFurnitureWndController::IsOtherRequirement(const ItemAmount& s) const {
    BuildingAssistant* building = Assistant();
    const BlueprintEntity* blueprint = BlueprintOf(building ? building->Selected() : nullptr);
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items ? items->TryGetItemConfig(s.ItemId()) : nullptr;
    const std::string name = item ? item->ItemName() : std::string();
    return !blueprint || name != blueprint->GetName();
}

void ManageFurnitureWndController::ClearRequirementRows() {
    platform::GameObject* container = RequirementsContainer.Get();
    if (!container) return;
    // The children are collected before the first one is destroyed, so that the loop by index does
    // not run over a list that is changing. Rows already flagged for destruction may still be
    // children when two refreshes follow closely, and are skipped.
    std::vector<platform::GameObject*> rows;
    platform::Transform& parent = container->GetTransform();
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (platform::Transform* child = parent.GetChild(i)) rows.push_back(&child->GetGameObject());
    for (platform::GameObject* row : rows)
        // A template kept under the container stays for the next refresh.
        if (row != RequirementRowTemplate.Get() && !row->IsDestroyFlagged()) platform::Destroy(*row);
}

void ManageFurnitureWndController::Refresh() {
    // Hidden first, so that every early return below leaves the improvement part hidden; only the
    // end of the method shows it again.
    Show(ImproveButton, false);
    Show(ImprovePanel, false);
    BuildingAssistant* building = Assistant();
    BuildingItemObject* selected = building ? building->Selected() : nullptr;
    platform::GameObject* object = selected ? selected->buildingItemGO.Get() : nullptr;
    // A selection whose scene object is gone is treated like no selection. The stored angle is
    // left as it was.
    if (!selected || !object) {
        Show(PutBackButton, false);
        Show(MoveButton, false);
        Show(RotateButton, false);
        Show(ImprovePanel, false);
        return;
    }
    const float turn = std::fmod(object->GetTransform().EulerAngles().y, 360.0f);
    // fmod keeps the sign of its argument, so negative turns are lifted by a full circle: -90
    // becomes 270, while 450 has already become 90.
    angle_ = turn < 0.0f ? turn + 360.0f : turn;

    const BlueprintEntity* blueprint = BlueprintOf(selected);
    Show(MoveButton, true);
    Show(RotateButton, blueprint && blueprint->Config().IsRotate);
    // Completed furniture cannot be put back. Furniture without a blueprint can, though it cannot
    // be turned or improved.
    Show(PutBackButton, !blueprint || blueprint->Config().ConstructionType != ConstructionType::FurnitureCompleted);

    const BlueprintEntity* improved =
        blueprint && blueprint->Config().IsCanImproved ? BuildingAssistant::GetImprovedBlueprint(*blueprint) : nullptr;
    if (!improved) return;
    // Old rows go before new ones are added; otherwise each refresh would lengthen the list.
    ClearRequirementRows();
    platform::GameObject* container = RequirementsContainer.Get();
    platform::GameObject* rowTemplate = RequirementRowTemplate.Get();
    if (container && rowTemplate)
        for (const ItemAmount& required : improved->RequiredItems.Items) {
            // Asks the assistant for the selection again for each row, so the selection must not
            // change during this loop.
            if (!IsOtherRequirement(required)) continue;
            platform::GameObject& row = platform::Instantiate(*rowTemplate, &container->GetTransform(), false);
            // The template waits hidden; each copy is a shown row.
            row.SetActive(true);
            // A template without this component still gives a shown row, but one that is not
            // filled in.
            if (auto* requirement = row.GetComponent<RequireResourceItemController>()) requirement->SetRequirement(required);
        }
    Show(ImproveButton, true);
    Show(ImprovePanel, true);
}

} // namespace game
