// The placement flow: entering and leaving, previews on the grid, the
// placement test, confirming and paying.
#include <cmath>

#include "framework/events/EventManager.h"
#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/assistant/BuildingAssistantSends.h"
#include "game/building/assistant/ItemTemplateClone.h"
#include "game/building/messenger/BuildingWindowEvents.h"
#include "game/building/messenger/EventMessenger.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/BuildingHintController.h"
#include "game/core/events/SaveEvents.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/GameEventRecords.h"
#include "game/items/IItemBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "game/items/storage/HomeStorageInventory.h"
#include "ui/audio/VolumeController.h"

namespace game {
namespace {

namespace sends = building_sends;
using Events = BuildingWindowEvents;

constexpr float kRotateTime = 0.25f;
// Seconds before a copy of the build effect is destroyed.
constexpr float kEffectLifetime = 3.0f;

// Steps clockwise around a cell. Four steps return to the starting edge, which
// FindPlaceableVariant relies on to end its loop.
CellEdge NextEdge(CellEdge edge) {
    switch (edge) {
        case CellEdge::Left: return CellEdge::Top;
        case CellEdge::Top: return CellEdge::Right;
        case CellEdge::Right: return CellEdge::Bottom;
        case CellEdge::Bottom: return CellEdge::Left;
    }
    return CellEdge::Left;
}

// Both furniture kinds share the furniture window in StartBuilding and the furniture payment in
// SpendResources.
bool IsFurnitureKind(ConstructionType kind) {
    return kind == ConstructionType::Furniture || kind == ConstructionType::FurnitureCompleted;
}

// Name used in events and found by the first result item. The blueprint's own name stands in when
// there is no result item.
std::string ResultName(const BlueprintEntity& blueprint) {
    const IItemBase* item = sends::FirstResultItem(blueprint);
    return item ? item->ItemName() : blueprint.GetName();
}

// A preview is a look only: its behaviours (boxes, stations, savers, triggers)
// never run, so it cannot load or write anyone's saved data.
void StripBehaviours(platform::GameObject& object) {
    // Destroyed immediately because ShowPreview activates the copy in the same call. A deferred
    // destroy would let the behaviours wake first. Renderers stay, as they are the look itself.
    for (auto* behaviour : object.GetComponentsInChildren<platform::Behaviour>(true))
        if (!dynamic_cast<platform::Renderer*>(behaviour)) platform::DestroyImmediate(*behaviour);
}

} // namespace

void BuildingAssistant::ShowHint(const std::string& text, float delay, bool isGood) {
    if (BuildingHintController* hint = BuildingHint.Get()) hint->ShowHint(text, delay, isGood);
}

// Entering and leaving -----------------------------------------------------------

void BuildingAssistant::StartBuilding(const BlueprintEntity* blueprint) {
    if (!blueprint) return;
    std::optional<BuildingInventoryType> type;
    // The type stays empty for other kinds, so the window is told of an inventory only for
    // furniture.
    if (IsFurnitureKind(blueprint->Config().ConstructionType)) type = BuildingInventoryType::Furniture;
    EventMessengerArg2<bool, std::optional<BuildingInventoryType>>::BroadcastWithMode(
        Events::OPEN_BUILDING_WND, true, type, MessengerMode::DONT_REQUIRE_LISTENER);
    EnterBuildingMode(blueprint, true, BuildingMode::Create);
}

void BuildingAssistant::EnterBuildingMode(const BlueprintEntity* blueprint, bool, BuildingMode buildingMode) {
    // A move keeps its own blueprint until it ends.
    if (mode_ == BuildingMode::Update && currentBlueprint_ && blueprint != currentBlueprint_) {
        // Reached when another blueprint is passed in during a move, for example through
        // StartBuilding. Both the blueprint and the mode are set back, so the moved piece remains
        // the one being placed.
        blueprint = currentBlueprint_;
        buildingMode = BuildingMode::Update;
    }
    mode_ = buildingMode;
    currentBlueprint_ = blueprint;
    SetItemsLayer("Building");
    if (selectedCell_) {
        // A copy is passed because SelectCell writes to selectedCell_, and a pointer into that
        // field would refer to the very value being replaced.
        const BuildingCell cell = *selectedCell_;
        SelectCell(&cell);
    } else if (hooks.selectCellAtViewCentre) {
        hooks.selectCellAtViewCentre();
    }
    sends::Hint(blueprint ? blueprint->GetHintLocalize() : std::string());
}

// Leaves placement from any state and drops the selection, blueprint, cell and preview. It is also
// the normal end of a confirmed move.
void BuildingAssistant::CancelPlacement() {
    currentAngle_ = 0.0f;
    requestedInventoryType.reset();
    // Must run before the mode is cleared. A null cell puts the moved piece back at its old place.
    // After a confirmed move moving_ is already empty, so the piece keeps its new cell.
    if (mode_ == BuildingMode::Update && moving_) FinishMove(nullptr, 0.0f);
    mode_ = BuildingMode::None;
    sends::Window(Events::UNCHECK_ALL_INVENTORY_ITEM_TOGGLE);
    selected_ = nullptr;
    currentBlueprint_ = nullptr;
    selectedCell_.reset();
    DestroyPreview();
    SetItemsLayer("Default");
    // Comes after SetItemsLayer because it sets the furniture apart again: while the building
    // inventory is open, furniture goes to the "Building" layer and the rest stays on "Default".
    SetFurnitureLayer(currentInventoryType == BuildingInventoryType::Building ? "Building" : "Default");
    sends::Hint("");
}

void BuildingAssistant::CloseBuildingMode() {
    if (hooks.forgetBuildingWindow) hooks.forgetBuildingWindow();
    RestoreAllMaterials();
    buildingModeOn = false;
    // Reset before CancelPlacement, which reads this type to pick the furniture layer. Without a
    // type the furniture returns to "Default".
    currentInventoryType.reset();
    CancelPlacement();
    ResetCursor();
    HideCells();
    if (hooks.showFollowView) hooks.showFollowView();
    sends::Window(Events::CLOSE_CONFIRM_BUILDING_WND);
    sends::Window(Events::CLOSE_MANAGE_BUILDING_WND);
    sends::Window(Events::CLOSE_MANAGE_FURNITURE_WND);
    sends::Window(Events::CLOSE_BUILDING_WND);
    sends::Window(Events::SHOW_UI);
}

// Closes both manage windows and hides the selection frame. The frame moves to the origin in x and
// z but keeps its height.
void BuildingAssistant::ResetCursor() {
    sends::Window(Events::CLOSE_MANAGE_BUILDING_WND);
    sends::Window(Events::CLOSE_MANAGE_FURNITURE_WND);
    if (platform::GameObject* cursor = CellCursor.Get()) {
        cursor->SetActive(false);
        platform::Transform& transform = cursor->GetTransform();
        transform.SetPosition({0.0f, transform.Position().y, 0.0f});
    }
}

// The move's end ----------------------------------------------------------------------

void BuildingAssistant::FinishMove(const BuildingCell* newCell, float angle) {
    // Taking the record out first empties moving_, so a second call finds nothing and returns. It
    // also marks the move as over for CancelPlacement.
    std::unique_ptr<BuildingItemObject> record = std::move(moving_);
    if (!record) return;
    BuildingItemsModel* model = Model();
    BuildingItem* item = record->buildingItem;
    // The same item takes its new place, keeping its durability and name; it
    // is not built again.
    if (newCell && item) {
        // Without a new cell the item is left untouched. It kept its old cell and angle throughout
        // the move, so showing the object again is enough to cancel.
        item->SetCellItem(*newCell);
        item->RotateAngle = angle;
        if (model) model->RequestSave();
    }
    // Needed for both outcomes, as the model would otherwise go on treating the item as being
    // moved.
    if (model) model->SetMoving(nullptr);
    if (platform::GameObject* object = record->buildingItemGO.Get()) {
        object->SetActive(true);
        // The controller is given the item again so that it follows the cell and angle just
        // stored.
        if (auto* controller = object->GetComponentInChildren<BuildingController>(true)) controller->SetBuildingItem(item);
    }
    if (selected_ == record.get()) selected_ = nullptr;
    // Ownership returns to the drawn items. From here the local record is empty, which is why the
    // lines below go through drawnItems_.back().
    drawnItems_.push_back(std::move(record));
    if (newCell) {
        SetTriggerMode(drawnItems_.back().get(), false);
        if (platform::GameObject* object = drawnItems_.back()->buildingItemGO.Get()) SetLayer(*object, "Building");
    }
}

// Placing ------------------------------------------------------------------------------

void BuildingAssistant::SelectCell(const BuildingCell* cell, bool, bool) {
    // A null cell is the request to leave placement, not merely to clear the cell.
    if (!cell) {
        CancelPlacement();
        return;
    }
    // Stored by value, so the caller's cell need not outlive the call. The old preview goes before
    // a new one is drawn, which keeps at most one on the grid.
    selectedCell_ = *cell;
    DestroyPreview();
    if (currentBlueprint_) ShowPreviewAtSelectedCell();
}

// Raises the angle at once and lets the visible preview catch up over the next frames. A preview
// drawn later uses currentAngle_ directly. The returned angle is not wrapped, so a fifth turn from
// 0 gives 450.
float BuildingAssistant::RotatePreview() {
    currentAngle_ += 90.0f;
    if (platform::GameObject* preview = preview_.Get()) {
        if (platform::Transform* pivot = preview->GetTransform().Find("RotatePoint"))
            StartRoutine(RotatePreparedBuildingItemGO(preview, pivot, 90.0f, kRotateTime));
    }
    if (currentBlueprint_)
        if (framework::EventManager* events = Bus()) {
            RotatePointSignal signal;
            signal.Name = ResultName(*currentBlueprint_);
            events->Publish(signal);
        }
    return currentAngle_;
}

// Turns an object smoothly around a pivot. It runs over many frames, in which the preview may be
// replaced or the piece removed, so it holds weak references and looks them up again at each step.
platform::Routine BuildingAssistant::RotatePreparedBuildingItemGO(platform::WeakRef<platform::GameObject> rotateGo,
                                                                  platform::WeakRef<platform::Transform> rotatePoint,
                                                                  float rotateAngle, float rotateTime) {
    co_await platform::NextFrame();
    float t = 0.0f, previous = 0.0f;
    while (t < 1.0f) {
        // t is the share of the time that has passed: a frame of 0.05 s in a turn of 0.25 s adds
        // 0.2. A turn time of zero or less finishes in one step.
        t += rotateTime > 0.0f ? platform::Time::deltaTime() / rotateTime : 1.0f;
        const float clamped = std::min(std::max(t, 0.0f), 1.0f);
        // Eases in and out between 0 and 1. A quarter of the time gives 0.15625 and half of it
        // gives 0.5, so a 90 degree turn stands at about 14 and then 45 degrees.
        const float s = clamped * clamped * (3.0f - 2.0f * clamped);
        platform::GameObject* object = rotateGo.Get();
        platform::Transform* pivot = rotatePoint.Get();
        // Whatever went while turning is left alone.
        if (!object || !pivot || platform::IsDestroyed(object)) co_return;
        // RotateAround adds to the present rotation, so only the growth since the last step is
        // applied. The steps sum to exactly one full rotateAngle, because t is clamped and the
        // last s is 1.
        object->GetTransform().RotateAround(pivot->Position(), {0, 1, 0}, rotateAngle * (s - previous));
        previous = s;
        if (t < 1.0f) co_await platform::NextFrame();
    }
    co_await platform::NextFrame();
}

// The placement test for previews and confirmation alike, always for the blueprint held in
// currentBlueprint_. It goes from count limit to grid bounds, blocked cells and finally the
// model's rules for what the piece stands on.
bool BuildingAssistant::CanPlaceAt(const BlueprintEntity*, BuildingCell& cell, bool isTakeMaxCount) {
    const BlueprintEntity* blueprint = currentBlueprint_;
    BuildingItemsModel* model = Model();
    if (!blueprint || !model) return false;
    const CraftingBlueprintConfig& config = blueprint->Config();
    // Only ConfirmPlacement asks for the count limit. Previews pass false, so a piece at its limit
    // can still be shown as fitting but is refused on confirming.
    if (isTakeMaxCount && config.IsLimitedCount && model->GetCountBuildedBlueprint(*blueprint) >= config.MaxCount)
        return false;
    // The piece extends from its cell towards lower indices. With Col 2, MapI 5 covers columns 4
    // and 5, and the smallest accepted MapI is 2.
    if (cell.MapI - config.Col < 0 || cell.MapJ - config.Row < 0) return false;
    // A single blocked cell inside the Col by Row area refuses the whole place.
    for (const BuildingCell& each : grid_.Cells)
        if (each.IsBlocked && each.MapJ > cell.MapJ - config.Row && each.MapJ <= cell.MapJ &&
            each.MapI > cell.MapI - config.Col && each.MapI <= cell.MapI)
            return false;
    switch (config.NeedConstructionType) {
        case ConstructionType::GroundOrFloor:
            if (!model->IsFreeForGroundOrFloor(blueprint, &cell)) return false;
            break;
        case ConstructionType::Ground:
            if (!model->IsFreeGround(blueprint, &cell)) return false;
            break;
        // Kinds that need a certain construction are decided by the model alone and skip the
        // crossing test below, which applies to pieces on ground or floor.
        default: return model->CanBuildOnCell(blueprint, &cell);
    }
    return !model->IsCrossConstruction(blueprint, &cell);
}

// A wall between two cells can be described from either of them: the right edge of cell (3, 2) is
// the left edge of cell (4, 2). This returns the neighbour's description and keeps the given
// deltas.
BuildingCell BuildingAssistant::MirrorCell(const BuildingCell& cell) {
    std::int32_t i = cell.MapI, j = cell.MapJ;
    CellEdge opposite = cell.Position;
    switch (cell.Position) {
        case CellEdge::Left: --i, opposite = CellEdge::Right; break;
        case CellEdge::Right: ++i, opposite = CellEdge::Left; break;
        case CellEdge::Top: ++j, opposite = CellEdge::Bottom; break;
        case CellEdge::Bottom: --j, opposite = CellEdge::Top; break;
    }
    for (const BuildingCell& each : grid_.Cells) {
        if (each.MapI != i || each.MapJ != j) continue;
        BuildingCell mirror = each.Clone();
        mirror.Position = opposite;
        mirror.DeltaX = cell.DeltaX;
        mirror.DeltaZ = cell.DeltaZ;
        return mirror;
    }
    // At the border of the grid there is no neighbour, and the cell comes back unchanged. Callers
    // then simply test the same place twice.
    return cell;
}

// Looks for a fitting variant near the player's choice: the cell as given, the same edge from the
// other side, then the remaining edges of the cell in clockwise order.
std::optional<BuildingCell> BuildingAssistant::FindPlaceableVariant(BuildingCell& cell) {
    if (CanPlaceAt(currentBlueprint_, cell, false)) return cell;
    BuildingCell mirror = MirrorCell(cell);
    if (CanPlaceAt(currentBlueprint_, mirror, false)) return mirror;
    const CellEdge start = cell.Position;
    for (;;) {
        cell.Position = NextEdge(cell.Position);
        // All four edges have been visited. Position is back at its first value here, so a failed
        // search leaves the caller's cell unchanged. Starting from Top, the edges tried are Right,
        // Bottom and Left.
        if (cell.Position == start) return std::nullopt;
        if (CanPlaceAt(currentBlueprint_, cell, false)) return cell;
    }
}

void BuildingAssistant::ShowPreviewAtSelectedCell() {
    if (!selectedCell_ || !currentBlueprint_) return;
    const std::optional<BuildingCell> found = FindPlaceableVariant(*selectedCell_);
    // The variant is stored, so that ConfirmPlacement builds exactly what the preview shows. If
    // nothing fits, the chosen cell stays and the preview is drawn with the invalid material.
    if (found) selectedCell_ = *found;
    const BuildingCell& cell = *selectedCell_;
    platform::Vector3 position{cell.PosX, cell.PosY, cell.PosZ};
    platform::Quaternion rotation = platform::Quaternion::Identity();
    // Constructions stand on an edge of the cell, so they are shifted and turned by the edge's
    // deltas. Other kinds use the cell's own position without a turn.
    if (currentBlueprint_->Config().ConstructionType == ConstructionType::Construction) {
        position = position + cell.DeltaPosition();
        rotation = platform::Quaternion::Euler(cell.DeltaRotation());
    }
    ShowPreview(cell, position, rotation, found.has_value());
}

// Builds the preview from the first result item's template, in the sleeping state, and wakes it
// only when it is fully set up. Without an item or template no preview appears, and
// ConfirmPlacement then does nothing.
void BuildingAssistant::ShowPreview(const BuildingCell& cell, platform::Vector3 position, platform::Quaternion rotation,
                                    bool isActive) {
    const IItemBase* item = sends::FirstResultItem(*currentBlueprint_);
    platform::GameObject* made = item ? CloneItemTemplate(item->Prefab()) : nullptr;
    if (!made) return;
    // The copy is still asleep: its behaviours go before it wakes.
    platform::GameObject& preview = *made;
    StripBehaviours(preview);
    SetLayer(preview, "Building");
    preview.SetName(item->ItemName() + "_" + std::to_string(cell.MapJ) + "," + std::to_string(cell.MapI));
    platform::Transform& transform = preview.GetTransform();
    // Makes the preview slightly larger than the real piece: a scale of 1 becomes 1.1 on each
    // axis.
    const platform::Vector3 scale = transform.LocalScale();
    transform.SetLocalScale({scale.x + 0.1f, scale.y + 0.1f, scale.z + 0.1f});
    transform.SetPositionAndRotation({position.x, transform.Position().y, position.z}, rotation);
    if (currentBlueprint_->Config().IsRotate) {
        // The player's turn is added on top of the edge's rotation set above, around the same
        // pivot that RotatePreview uses.
        if (platform::Transform* pivot = transform.Find("RotatePoint"))
            transform.RotateAround(pivot->Position(), {0, 1, 0}, currentAngle_);
        else
            platform::Log::Error(preview.Name() + ": rotate transform not found", this);
    }
    const std::shared_ptr<platform::Material>& look = isActive ? ValidMaterial : InvalidMaterial;
    if (look)
        for (auto* renderer : preview.GetComponentsInChildren<platform::MeshRenderer>(true)) {
            const std::shared_ptr<platform::Material> former = renderer->sharedMaterial();
            // Each renderer gets its own copy of the material, because each keeps its former main
            // texture. Setting the texture on the common material would change it for every user.
            auto material = std::make_shared<platform::Material>(*look);
            material->SetMainTexture(former ? former->mainTexture() : nullptr);
            renderer->SetSharedMaterial(material);
        }
    platform::GameObject* root = ItemsRoot.Get();
    // Keeps the world position, so the placement worked out above holds whatever transform the
    // root has.
    transform.SetParent(root ? &root->GetTransform() : nullptr, true);
    preview.SetActive(true);
    // A weak reference: the object can go without this field being left dangling.
    preview_ = &preview;
    sends::Window(Events::OPEN_CONFIRM_BUILDING_WND);
    if (hooks.moveOverObject) hooks.moveOverObject(preview);
}

void BuildingAssistant::DestroyPreview() {
    if (platform::GameObject* preview = preview_.Get()) platform::Destroy(*preview);
    preview_ = nullptr;
}

void BuildingAssistant::PlayBuildEffect(platform::GameObject& object) {
    const platform::Vector3 at = object.GetTransform().Position();
    if (platform::GameObject* effect = BuildEffectTemplate.Get()) {
        platform::GameObject& copy = platform::Instantiate(*effect, at + platform::Vector3{0, 1, 0},
                                                           platform::Quaternion::Euler(270.0f, 0.0f, 0.0f));
        platform::Destroy(copy, kEffectLifetime);
    }
    // At the sound volume the player set.
    if (BuildSound)
        platform::AudioSource::PlayClipAtPoint(*BuildSound, at, audio::VolumeController::CurrentSoundVolume());
}

// Builds or moves the piece at the selected cell. It needs a living preview, so it does nothing
// before a place has been shown. A refused place shows the hint and leaves the preview standing.
void BuildingAssistant::ConfirmPlacement() {
    if (!currentBlueprint_ || !selectedCell_ || !preview_.Get()) return;
    const BlueprintEntity& blueprint = *currentBlueprint_;
    // A copy, because CancelPlacement clears selectedCell_ below while the cell is still in use
    // here.
    BuildingCell cell = *selectedCell_;
    // Tested again with the count limit, which the preview left out.
    if (!CanPlaceAt(&blueprint, cell, true)) {
        ShowHint(blueprint.GetHintLocalize(), 0.0f, false);
        return;
    }
    const std::string name = ResultName(blueprint);
    platform::GameObject* object = CreateItemObject(&blueprint, cell, currentAngle_);
    // Read before FinishMove, which empties moving_. A move updates the existing item, whereas a
    // new piece has to be registered.
    const bool moving = mode_ == BuildingMode::Update && moving_;
    bool placed = false;
    if (moving)
        FinishMove(&cell, currentAngle_);
    else if (object)
        placed = RegisterPlacedItem(*object, blueprint, cell, currentAngle_, "Building") != nullptr;
    if (object) PlayBuildEffect(*object);
    DestroyPreview();
    if (mode_ == BuildingMode::Create) {
        // Nothing is paid for a piece that could not be made.
        if (placed) {
            SpendResources(blueprint, false);
            StoreWithPrice();
        }
    } else if (mode_ == BuildingMode::Update) {
        selected_ = nullptr;
        // A confirmed move ends placement altogether. Nothing is paid, since the piece was already
        // owned.
        CancelPlacement();
    }
    sends::Window(Events::CLOSE_CONFIRM_BUILDING_WND);
    if (framework::EventManager* events = Bus()) {
        BuildingCreatedEvent created;
        created.Name = name;
        events->Publish(created);
    }
    // Still set only when placement goes on after a new piece. The preview is drawn again from the
    // same cell, now tested against the base with that piece in it, so the player can go on
    // building.
    if (selectedCell_) {
        const BuildingCell again = *selectedCell_;
        SelectCell(&again);
    }
}

void BuildingAssistant::StoreWithPrice() {
    // The layout's own save waits for a later frame and the bag is written at
    // save points only, so a commit in between would keep the piece together
    // with the unspent materials. Every saver writes its pending state now:
    // from here on any commit holds the piece and its price together.
    if (framework::EventManager* events = Bus()) events->Publish<BeforeSaveEvent>();
}

// Takes the price from the home storage. Floors and constructions use a ready piece or materials,
// furniture uses the ready item when placed and materials when improved, and other kinds cost
// nothing here.
void BuildingAssistant::SpendResources(const BlueprintEntity& blueprint, bool isImprove) {
    inventory::HomeStorageInventory* home = inventory::HomeStorageInventory::Instance();
    if (!home) return;
    const ConstructionType kind = blueprint.Config().ConstructionType;
    auto takeHeldInFull = [&](const std::vector<ItemAmount>& rows, auto&& afterEach) {
        for (const ItemAmount& row : rows) {
            // Each row is taken whole or not at all. With 3 held and 5 asked, the row is skipped
            // and the next one is still tried.
            if (home->GetItemCount(row.ItemId()) < row.Amount()) continue;
            home->RemoveItem(row.ItemId(), row.Amount(), false);
            afterEach();
        }
    };
    if (kind == ConstructionType::Floor || kind == ConstructionType::Construction) {
        // A ready piece in store is used before any materials.
        if (!blueprint.ResultItems.Items.empty()) {
            const std::uint32_t piece = blueprint.ResultItems.Items.front().ItemId();
            // One ready piece covers the whole price, so the function returns before any materials
            // are touched.
            if (home->GetItemCount(piece) > 0) {
                home->RemoveItem(piece, 1, false);
                sends::RequiredItem(&blueprint);
                return;
            }
        }
        takeHeldInFull(blueprint.RequiredItems.Items, [&] { sends::RequiredItem(&blueprint); });
    } else if (IsFurnitureKind(kind)) {
        // Improving consumes the materials of the next level. Placing consumes the furniture item
        // itself, and the furniture list is refreshed after each row taken.
        if (isImprove)
            takeHeldInFull(blueprint.RequiredItems.Items, [] {});
        else
            takeHeldInFull(blueprint.ResultItems.Items, [] { sends::Inventory(BuildingInventoryEvents::UPDATE_FURNITURE_ITEMS); });
    }
}

} // namespace game
