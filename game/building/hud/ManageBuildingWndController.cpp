/*
 * Shows what can be done with the selected floor or wall and passes the clicks on to the building
 * assistant. Refresh does the work: it follows the selection to its item and blueprint, decides
 * whether dismantling is offered, then shows either the owned count of the improved form or its
 * cost. It runs when the window is enabled and on each improvement update from the messenger. The
 * requirement slots are filled in Awake, which has to come before the first Refresh.
 */
#include "game/building/hud/ManageBuildingWndController.h"

#include <algorithm>
#include <string>

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/hud/HudShow.h"
#include "game/building/hud/OwnedFurniture.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"

namespace game {
namespace {

using hud_show::Show;

MessengerHandler<void()> RefreshHandler(ManageBuildingWndController& window) {
    return MessengerHandler<void()>::Bind(window, &ManageBuildingWndController::Refresh);
}

// Null when there is no item controller or the item has no configuration; the slot then gets no
// sprite. The cast is there because the image's sprite field takes a non-const pointer.
platform::Sprite* IconOf(std::uint32_t itemId) {
    ItemController* items = ItemController::Controller();
    const IItemBase* item = items ? items->TryGetItemConfig(itemId) : nullptr;
    return item ? const_cast<platform::Sprite*>(item->ItemIcon()) : nullptr;
}

void SetText(const platform::WeakRef<platform::Text>& label, const std::string& text) {
    if (platform::Text* live = label.Get()) live->SetText(text);
}

} // namespace

BuildingAssistant* ManageBuildingWndController::Assistant() const {
    if (BuildingAssistant* set = assistant.Get()) return set;
    return BuildingAssistant::Instance();
}

// Gathers the separately serialized fields into an array so Refresh can loop over them. These are
// copies: a field reassigned later does not reach its slot.
void ManageBuildingWndController::Awake() {
    slots_[0] = {Icon1, EnoughLabel1, LackingLabel1};
    slots_[1] = {Icon2, EnoughLabel2, LackingLabel2};
}

void ManageBuildingWndController::OnEnable() {
    if (platform::Button* button = ImproveButton.Get())
        button->onClick.AddListener({this, &ManageBuildingWndController::Improve});
    if (platform::Button* button = DismantleButton.Get())
        button->onClick.AddListener({this, &ManageBuildingWndController::Dismantle});
    EventMessenger::AddListener(BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF, RefreshHandler(*this));
    Refresh();
}

// Undoes OnEnable. Without it each reopening would add another listener, and one click would
// improve or dismantle more than once.
void ManageBuildingWndController::OnDisable() {
    DropButtonListeners();
    EventMessenger::RemoveListener(BuildingInventoryEvents::UPDATE_BUILDING_IMPROVE_INF, RefreshHandler(*this));
}

void ManageBuildingWndController::OnDestroy() { DropButtonListeners(); }

void ManageBuildingWndController::DropButtonListeners() {
    for (const auto* button : {&ImproveButton, &DismantleButton})
        if (platform::Button* live = button->Get()) live->onClick.RemoveAllListeners();
}

void ManageBuildingWndController::Improve() {
    if (BuildingAssistant* building = Assistant()) building->ImproveSelected();
}

void ManageBuildingWndController::Dismantle() {
    if (BuildingAssistant* building = Assistant()) building->DismantleSelected();
}

void ManageBuildingWndController::Refresh() {
    // Both buttons are shown again first, since an earlier selection may have hidden the dismantle
    // button.
    Show(DismantleButton, true);
    Show(ImproveButton, true);
    BuildingAssistant* building = Assistant();
    BuildingItemObject* selected = building ? building->Selected() : nullptr;
    const BuildingItem* item = selected ? selected->buildingItem : nullptr;
    const BlueprintEntity* blueprint = item ? item->GetBlueprint() : nullptr;
    // A blueprint here means that the assistant, the selection and the item were all found, so the
    // code below uses them unchecked.
    if (!blueprint) return;

    if (blueprint->Config().ConstructionType == ConstructionType::Floor) {
        const BuildingCell cell = item->Address();
        if (building->IsFloorUnderFurniture(cell) || building->HasConstructionOnCell(cell)) Show(DismantleButton, false);
    }

    const BlueprintEntity* improved =
        blueprint->Config().IsCanImproved ? BuildingAssistant::GetImprovedBlueprint(*blueprint) : nullptr;
    if (!improved) {
        Show(ImprovePanel, false);
        return;
    }
    // Only the first result item of the improved blueprint is counted. A blueprint without results
    // counts as zero and goes on to the cost.
    const std::uint32_t owned =
        improved->ResultItems.Items.empty() ? 0 : HomeItemCount(improved->ResultItems.Items.front().ItemId());
    if (owned != 0) {
        // The improved form is at hand: the panel keeps the visibility it had.
        Show(RequirementsGroup, false);
        Show(OwnedCountLabel, true);
        SetText(OwnedCountLabel, std::to_string(owned));
        return;
    }
    Show(RequirementsGroup, true);
    Show(OwnedCountLabel, false);
    for (const Data& slot : slots_) {
        Show(slot.EnoughLabel, false);
        Show(slot.LackingLabel, false);
    }
    const auto& required = improved->RequiredItems.Items;
    // Limits the loop to what exists on both sides: with one requirement and two slots this is 1,
    // so the second slot is hidden.
    const std::size_t shown = std::min(required.size(), slots_.size());
    for (std::size_t j = 0; j < slots_.size(); ++j) {
        const Data& slot = slots_[j];
        if (j >= shown) {
            Show(slot.Icon, false);
            Show(slot.EnoughLabel, false);
            Show(slot.LackingLabel, false);
            continue;
        }
        const std::string amount = std::to_string(required[j].Amount());
        if (platform::Image* icon = slot.Icon.Get()) icon->sprite = IconOf(required[j].ItemId());
        SetText(slot.EnoughLabel, amount);
        SetText(slot.LackingLabel, amount);
        Show(slot.Icon, true);
        // Having exactly the amount is enough: 20 owned of 20 shows the enough label, 19 of 20 the
        // lacking one. Both labels carry the required amount, so only their visibility tells them
        // apart.
        const bool enough = HomeItemCount(required[j].ItemId()) >= required[j].Amount();
        Show(slot.EnoughLabel, enough);
        Show(slot.LackingLabel, !enough);
    }
    // Shown last, after the slots hold the new blueprint's values.
    Show(ImprovePanel, true);
}

} // namespace game
