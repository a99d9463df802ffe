/*
 * Leads a tap on a placed object to the building mode's selection. OnPointerDown calls Select,
 * which checks the mode, and SelectObject then checks the item and hands it over with a position
 * and size. Each step fetches the host afresh and selects nothing when there is none.
 * SetBuildingItem must have been called before a tap can have an effect.
 */
#include "game/building/objects/BuildingController.h"

#include "game/building/BuildingItem.h"
#include "game/building/objects/IPlacedObjectHost.h"
#include "game/building/objects/ObjectBounds.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// With no open tab nothing is taken. Any tab other than Building falls through to the furniture
// kinds, so a new inventory type would behave as furniture until it gets its own case.
bool TabTakes(std::optional<BuildingInventoryType> tab, ConstructionType kind) {
    if (!tab) return false;
    if (*tab == BuildingInventoryType::Building) return kind == ConstructionType::Floor || kind == ConstructionType::Construction;
    return kind == ConstructionType::Furniture || kind == ConstructionType::FurnitureCompleted;
}

} // namespace

BuildingItem* BuildingController::GetBuildingItem() const {
    IPlacedObjectHost* host = IPlacedObjectHost::Current();
    return host && item_ && host->IsPlaced(item_) ? item_ : nullptr;
}

void BuildingController::Awake() {
    IPlacedObjectHost* host = IPlacedObjectHost::Current();
    if (!host || !host->IsBuildingMode()) SetEnabled(false);
}

void BuildingController::OnPointerDown(platform::PointerEventData&) { Select(); }

void BuildingController::Select() {
    IPlacedObjectHost* host = IPlacedObjectHost::Current();
    if (host && host->IsBuildingMode() && !host->HasChosenBlueprint()) SelectObject();
}

void BuildingController::SelectObject() {
    IPlacedObjectHost* host = IPlacedObjectHost::Current();
    BuildingItem* item = GetBuildingItem();
    if (!host || !item) return;
    const BlueprintEntity* blueprint = item->GetBlueprint();
    if (!blueprint) {
        // The error object is built for the log and not thrown, so the tap just ends here.
        platform::Log::Exception(platform::InvalidOperationError("SelectObject buildingItem.BuildingInventoryItem == null"), this);
        return;
    }
    const CraftingBlueprintConfig& config = blueprint->Config();
    if (!TabTakes(host->CurrentInventoryType(), config.ConstructionType)) return;
    // Durability counts only for kinds that can be ruined: such an item is refused at 0 and
    // selected at 0.5, while one that cannot be ruined is selected even at 0.
    if (config.IsCanBeRuined && item->Durability <= 0.0f) return;

    // Fallbacks: without a bounds object the host gets this object's own position and a zero size;
    // a bounds object without world bounds replaces the position but leaves the size zero.
    platform::Vector3 position = GetTransform().Position();
    platform::Vector3 size{};
    if (platform::GameObject* bounds = BoundsObject.Get()) {
        position = bounds->GetTransform().Position();
        if (auto box = WorldBoundsOf(*bounds)) size = box->Size();
    }
    host->SelectPlacedItem(*item, position, size);
}

} // namespace game
