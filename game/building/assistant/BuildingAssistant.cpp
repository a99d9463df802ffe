// Start-up, the grid, the drawn base and the building blocks of the placement flow.
#include "game/building/assistant/BuildingAssistant.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "game/building/BuildingItem.h"
#include "game/building/BuildingItemsModel.h"
#include "game/building/RuinedItemsRepair.h"
#include "game/building/assistant/BuildingAssistantSends.h"
#include "game/building/assistant/ItemTemplateClone.h"
#include "game/building/camera/BuildingCameraHooks.h"
#include "game/building/camera/CellController.h"
#include "game/building/camera/SelectionFrame.h"
#include "game/building/hud/BuildingHud.h"
#include "game/building/objects/BuildingController.h"
#include "game/building/objects/ObjectBounds.h"
#include "game/core/GameCore.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerRadioController.h"
#include "game/core/prefs/PrefsX.h"
#include "game/core/statistics/StatisticManager.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/crafting/ContainerStorage.h"
#include "game/crafting/WorkbenchController.h"
#include "game/items/IItemBase.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "game/locations/scripts/ExceptionExtention.h"
#include "ui/windows/WindowRegistrar.h"

namespace game {
namespace {

using building_sends::FirstResultItem;

// Blueprints whose drawing the statistics count as the repaired item "283".
constexpr std::int32_t kRepairedBlueprintA = 169;
constexpr std::int32_t kRepairedBlueprintB = 281;
constexpr const char* kRepairedItem = "283";

// A missing material stays null, so the copies can be left unassigned like the originals.
std::shared_ptr<platform::Material> CloneOf(const std::shared_ptr<platform::Material>& material) {
    return material ? std::make_shared<platform::Material>(*material) : nullptr;
}

} // namespace

// The slot is emptied only if it still points here, so a second assistant going away does not
// unseat the running one. The engine itself may already be gone by now.
BuildingAssistant::~BuildingAssistant() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine && engine->Instance<BuildingAssistant>() == this) engine->SetInstance<BuildingAssistant>(nullptr);
}

// A destroyed assistant that still sits in the slot reads as null, which lets the Awake of a new
// one take the slot over.
BuildingAssistant* BuildingAssistant::Instance() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    BuildingAssistant* current = engine ? engine->Instance<BuildingAssistant>() : nullptr;
    return current && !platform::IsDestroyed(current) ? current : nullptr;
}

// Compares the slot directly, without the destroyed check of Instance(), so the answer does not
// change while this component is being torn down.
bool BuildingAssistant::IsTheInstance() const {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    return engine && engine->Instance<BuildingAssistant>() == this;
}

// A model assigned to the component wins over the game manager's. Neither may exist, so callers
// test for null.
BuildingItemsModel* BuildingAssistant::Model() const {
    if (BuildingItemsModel* model = buildingModel.Get()) return model;
    GameManager* manager = GameManager::Instance();
    return manager ? manager->BuildingDataModel() : nullptr;
}

framework::EventManager* BuildingAssistant::Bus() const {
    if (framework::EventManager* events = bus.Get()) return events;
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

// Start-up ---------------------------------------------------------------------

void BuildingAssistant::Awake() {
    // The order below matters. The cell offsets are measured before LayOutGrid, which preserves
    // them; the instance is set before LayOutGrid, which gives the cells to the model only for the
    // running assistant; and UseOwnParts fills the hooks that RunStartUp calls.
    IHomeBuildingGate::Serve(this);
    if (platform::GameObject* cell = CellTemplate.Get()) {
        if (auto box = WorldBoundsOf(*cell)) {
            // Half the template's box: a cell 2 wide gives an offset of 1 from the centre to its
            // edge.
            grid_.DeltaX = box->Size().x * 0.5f;
            grid_.DeltaZ = box->Size().z * 0.5f;
        }
    }
    // The component edits and later destroys its own copies, never the shared assets.
    if (!clonedMaterials_) {
        ValidMaterial = CloneOf(ValidMaterial);
        GhostMaterial = CloneOf(GhostMaterial);
        InvalidMaterial = CloneOf(InvalidMaterial);
        MarkMaterial = CloneOf(MarkMaterial);
        // Without this mark a repeated Awake would make copies of the copies.
        clonedMaterials_ = true;
    }
    // The first living assistant keeps the slot. A later one still runs, but it neither registers
    // as the placed-object host nor hands its grid to the model.
    if (!Instance()) platform::Engine::Current().SetInstance<BuildingAssistant>(this);
    if (IsTheInstance()) IPlacedObjectHost::Register(*this, GetGameObject());
    UseBuildingCamera(hooks);
    UseOwnParts();
    CancelPlacement();
    LayOutGrid();
    CreateCellObjects();
    RunStartUp();
}

// Fills only the hooks that are still empty, so one set beforehand stays in force. Several of them
// capture this and must not be called after the component is gone.
void BuildingAssistant::UseOwnParts() {
    if (!hooks.applyZombieWaveDamage) hooks.applyZombieWaveDamage = [this] { ApplyZombieWaveDamage(); };
    if (!hooks.startHomeWave) hooks.startHomeWave = [this] { StartHomeWave(); };
    if (!hooks.recordRepairedItem)
        hooks.recordRepairedItem = [](const std::string& itemId) {
            if (StatisticManager* statistics = StatisticManager::Current()) statistics->AddRepairedItem(itemId);
        };
    if (!hooks.setSelectionFrameSize)
        hooks.setSelectionFrameSize = [this](platform::Vector3 size) {
            // The cursor is looked up when the hook runs, not when it is set; without a cursor or
            // a frame the size is dropped.
            platform::GameObject* cursor = CellCursor.Get();
            if (auto* frame = cursor ? cursor->GetComponent<SelectionFrame>() : nullptr) frame->SetSize(size);
        };
    // Leaving building mode takes the building window off the open-window list.
    if (!hooks.forgetBuildingWindow)
        hooks.forgetBuildingWindow = [] {
            if (auto* registry = windows::WindowRegistrar::Instance()) registry->Unregister(BuildingHud::kWindowName);
        };
    // An improved radio raises the plot's radio level the radio messages open at.
    if (!hooks.raiseRadioLevel)
        hooks.raiseRadioLevel = [](std::int32_t level) {
            if (GameManager* manager = GameManager::Instance()) manager->Radio().RaiseRadioLevel(level);
        };
}

// The one-time repair runs before the wave hook. The other way round, it would give full
// durability back to pieces that the wave had just brought down to 0. Each hook has its own try,
// so a failure in one does not keep the next from running.
void BuildingAssistant::RunStartUp() {
    if (BuildingItemsModel* model = Model()) RuinedItemsRepair::RunOnce(*model);
    try {
        if (hooks.applyZombieWaveDamage) hooks.applyZombieWaveDamage();
    } catch (const std::exception& error) {
        ExceptionExtention::Report("Run zombie wave", error);
        // The stored flag goes back to false, so a wave that broke off does not count as passed.
        PrefsX::SetBool(kZombieWavePassedKey, false);
    }
    // The raider attack clears its flag before it works, so a failure loses
    // the attack; it must not also end the start-up.
    try {
        if (hooks.startHomeWave) hooks.startHomeWave();
    } catch (const std::exception& error) {
        ExceptionExtention::Report("Run raider attack", error);
    }
}

// Drawing waits for Start because it needs the grid that Awake lays out.
void BuildingAssistant::Start() {
    if (hooks.showRaiderAttackIfAny) hooks.showRaiderAttackIfAny();
    DrawBuildingItems();
}

void BuildingAssistant::OnDestroy() {
    IPlacedObjectHost::Unregister(*this);
    // The model outlives the scene: it must not keep this grid's cells.
    if (BuildingItemsModel* model = Model(); model && IsTheInstance()) model->SetGridCells(nullptr);
    ValidMaterial.reset();
    GhostMaterial.reset();
    InvalidMaterial.reset();
    MarkMaterial.reset();
    // Only the records are dropped here. selected_ may point at one of them, so it is cleared
    // along with them.
    drawnItems_.clear();
    moving_.reset();
    selected_ = nullptr;
}

// The grid ----------------------------------------------------------------------

void BuildingAssistant::LayOutGrid() {
    const platform::GameObject* cellTemplate = CellTemplate.Get();
    const platform::GameObject* ground = GridRoot.Get();
    std::optional<platform::Bounds> cellBox = cellTemplate ? WorldBoundsOf(*cellTemplate) : std::nullopt;
    std::optional<platform::Bounds> groundBox = ground ? WorldBoundsOf(*ground) : std::nullopt;
    // LayOut returns a whole new grid with offsets of its own, so the ones measured in Awake are
    // kept here and put back afterwards.
    const float deltaX = grid_.DeltaX, deltaZ = grid_.DeltaZ;
    if (!cellBox || !groundBox) {
        platform::Log::Warning("[BuildingAssistant] No ground or cell bounds: the grid has no cells", this);
        // Only the cells go; the sizes and offsets stay, and the model is still given the now
        // empty list.
        grid_.Cells.clear();
    } else {
        // Replaces the cells, so pointers handed out earlier by GridCell are stale after this. The
        // address of the Cells vector itself does not change, and that is what the model holds.
        grid_ = HomeGridLayout::LayOut(groundBox->Size(), cellBox->Size(), cellTemplate->GetTransform().Position().y);
        grid_.DeltaX = deltaX;
        grid_.DeltaZ = deltaZ;
    }
    // The rules judge walls against the running assistant's grid.
    if (BuildingItemsModel* model = Model(); model && IsTheInstance()) model->SetGridCells(&grid_.Cells);
}

void BuildingAssistant::CreateCellObjects() {
    // The earlier tiles go first, so that laying out again does not leave two sets in the scene.
    DestroyCellObjects();
    platform::GameObject* root = CellsRoot.Get();
    const platform::GameObject* cellTemplate = CellTemplate.Get();
    if (!root || !cellTemplate) return;
    for (const BuildingCell& cell : grid_.Cells) {
        platform::GameObject& object = platform::Instantiate(*cellTemplate);
        // The row comes first: MapI 3 and MapJ 5 give "cell_5,3".
        object.SetName("cell_" + std::to_string(cell.MapJ) + "," + std::to_string(cell.MapI));
        object.GetTransform().SetPosition({cell.PosX, cell.PosY, cell.PosZ});
        object.GetTransform().SetParent(&root->GetTransform(), false);
        if (auto* tile = object.GetComponent<CellController>()) tile->SetBuildingCell(cell);
    }
}

// The drawn base -------------------------------------------------------------------

void BuildingAssistant::DrawBuildingItems() {
    const ItemWorld* world = ItemWorld::Current();
    // A missing database is only reported; drawing goes on with whatever can still be made.
    if (!world || !world->itemDatabase)
        ExceptionExtention::Report("Check inventory database", std::runtime_error("Inventory database is null"));
    BuildingItemsModel* model = Model();
    if (!model) {
        platform::Log::Error("[BuildingAssistant] No building model: nothing to draw", this);
        return;
    }
    // Each item has its own try, so one that throws is reported and the others are still drawn.
    // The loop walks the model's own list, so nothing called from it may add or remove items.
    for (const auto& item : model->Items()) {
        try {
            DrawBuildingItem(*item);
            const BlueprintEntity* blueprint = item->GetBlueprint();
            if (blueprint && (blueprint->BlueprintId == kRepairedBlueprintA || blueprint->BlueprintId == kRepairedBlueprintB) &&
                hooks.recordRepairedItem)
                hooks.recordRepairedItem(kRepairedItem);
        } catch (const std::exception& error) {
            ExceptionExtention::Report("Draw buildingirem:" + item->BlueprintName.value_or(""), error);
        }
    }
    // Drawing can change an item's UniqueName to the one its station reports, so the save is
    // requested after the loop.
    Save();
    ShowPlayModeObject();
    MarkWalkableColliders();
    // The roof stands over the rooms while "IsRoofOn" is set.
    if (IsRoofOn()) BuildRoof();
    platform::Log::Info("Building: laid out " + std::to_string(grid_.Cells.size()) + " cells, drew " +
                            std::to_string(drawnItems_.size()) + " items",
                        this);
}

// Draws one item that the model already holds: it passes on the grid's offsets, makes the object,
// links its controller to the item and records the pair. The record and the controller keep plain
// pointers to the item, so they must be dropped before the model lets it go.
void BuildingAssistant::DrawBuildingItem(BuildingItem& item) {
    item.SetDeltaX(grid_.DeltaX);
    item.SetDeltaZ(grid_.DeltaZ);
    const BlueprintEntity* blueprint = item.GetBlueprint();
    platform::GameObject* object = CreateItemObject(blueprint, item.CellItem(grid_.Cells), item.RotateAngle);
    auto* controller = object ? object->GetComponentInChildren<BuildingController>(true) : nullptr;
    // The "Missing building" placeholder has no controller, so it ends here and gets no record.
    if (!controller) return;
    controller->SetBuildingItem(&item);
    // The same test as in the one-time repair, so durability of exactly 0 counts as ruined. If the
    // controller has no remains to show, the ordinary model stays visible.
    if (blueprint && blueprint->Config().IsCanBeRuined && item.Durability <= 0.0f) {
        if (platform::GameObject* remains = controller->DestroyedModel.Get()) {
            if (auto* marker = object->GetComponentInChildren<MiniMapMarker>(true)) marker->Hide();
            if (platform::GameObject* model = controller->ModelObject.Get()) model->SetActive(false);
            remains->SetActive(true);
        }
    }
    // Recorded before the storage is bound, so a failure below still leaves the item drawn and
    // findable.
    drawnItems_.push_back(std::make_unique<BuildingItemObject>(&item, *object));
    try {
        const std::string name = item.UniqueName.value_or("");
        if (auto* box = object->GetComponentInChildren<BoxTrigger>(true)) {
            box->uniqueName = name;
            // A chest's storage brings back what it held under this name.
            if (auto* storage = object->GetComponentInChildren<ContainerStorage>(true)) storage->BindBox(name);
        } else if (auto* station = object->GetComponentInChildren<WorkbenchController>(true)) {
            // The station gets the saved name before its display name is read, because the name
            // read back is the one the item keeps.
            station->uniqueName = name;
            // A station names its storage; a blank name falls back to the station's own.
            const std::string display = station->GetDisplayName();
            if (!display.empty()) item.UniqueName = display;
        }
    } catch (const std::exception& error) {
        ExceptionExtention::Report("Fill loot in building object", error);
    }
}

// Removes the drawn objects and their records but leaves the model's items, so DrawBuildingItems
// can draw the same base again.
void BuildingAssistant::ClearBuildingObjects() {
    // A move or preview in progress ends first: their objects go with the rest.
    if (mode_ != BuildingMode::None || moving_) CancelPlacement();
    if (platform::GameObject* root = ItemsRoot.Get()) {
        // Works on a copy of the list, since destroying children may change the root's own.
        const std::vector<platform::Transform*> children = root->GetTransform().Children();
        for (platform::Transform* child : children) platform::Destroy(child->GetGameObject());
    }
    // Records of destroyed objects would stand first in every lookup by key;
    // they go, with the objects drawn elsewhere (vehicles in their slots).
    for (const auto& record : drawnItems_)
        if (platform::GameObject* object = record->buildingItemGO.Get(); object && !platform::IsDestroyed(object))
            platform::Destroy(*object);
    drawnItems_.clear();
    // It could otherwise point at a record freed by the clear above.
    selected_ = nullptr;
}

// Empties the model as well as the scene. The objects and records go first, because they still
// refer to the items that ClearItems removes.
void BuildingAssistant::ClearBase() {
    ClearBuildingObjects();
    if (BuildingItemsModel* model = Model()) model->ClearItems();
    drawnItems_.clear();
}

// While a piece is being moved in Update mode, its own object is reused: it is hidden here and
// CreateItemObject shows it again once it stands in its new place. Otherwise the prefab of the
// blueprint's first result item is cloned. Null means that no object could be made.
platform::GameObject* BuildingAssistant::GetItemObject(const BlueprintEntity& blueprint) {
    if (mode_ == BuildingMode::Update && moving_) {
        platform::GameObject* own = moving_->buildingItemGO.Get();
        if (own) own->SetActive(false);
        return own;
    }
    const IItemBase* item = FirstResultItem(blueprint);
    if (!item) return nullptr;
    try {
        return CloneItemTemplate(item->Prefab());
    } catch (const std::exception& error) {
        platform::Log::Exception(error, this);
        return nullptr;
    }
}

// Makes the object for a blueprint and puts it in place, returning a named placeholder instead of
// null when that fails. A completed vehicle goes to its slot, a Construction piece is shifted and
// turned to its cell edge, and anything else stands at the cell's centre.
platform::GameObject* BuildingAssistant::CreateItemObject(const BlueprintEntity* blueprint, const BuildingCell& cell,
                                                          float rotationAngle) {
    platform::GameObject* object = blueprint ? GetItemObject(*blueprint) : nullptr;
    if (!object) return &platform::GameObject::Create("Missing building");
    const IItemBase* result = FirstResultItem(*blueprint);
    try {
        // A reused object can get this far without a result item, since GetItemObject returns it
        // before looking for one. The missing name is reported and the placing goes on.
        if (!result) throw std::runtime_error("no result item");
        // The row again comes before the column: an item called Wall on MapJ 4, MapI 2 and the
        // right edge becomes "Wall_4,2_Right".
        object->SetName(result->ItemName() + "_" + std::to_string(cell.MapJ) + "," + std::to_string(cell.MapI) + "_" +
                        CellEdgeName(cell.Position));
    } catch (const std::exception& error) {
        ExceptionExtention::Report(blueprint->GetName() + " " + (result ? result->ItemName() : std::string()), error);
    }
    platform::Transform& transform = object->GetTransform();
    const CraftingBlueprintConfig& config = blueprint->Config();
    if (config.ConstructionType == ConstructionType::VehicleCompleted) {
        // The cell and the angle play no part for a vehicle. Its place comes from the slot named
        // by AssembledName, and if there is no such slot the parent is left as it was.
        transform.SetPositionAndRotation({0, 0, 0}, platform::Quaternion::Identity());
        object->SetActive(true);
        if (platform::GameObject* vehicles = VehiclesRoot.Get())
            if (platform::Transform* slot = vehicles->GetTransform().Find(config.AssembledName))
                transform.SetParent(slot, false);
        return object;
    }
    // The height starts at 0 whatever the cell's PosY is; that one only serves the grid tiles.
    platform::Vector3 position{cell.PosX, 0.0f, cell.PosZ};
    platform::Quaternion rotation = platform::Quaternion::Identity();
    if (config.ConstructionType == ConstructionType::Construction) {
        position = position + cell.DeltaPosition();
        rotation = platform::Quaternion::Euler(cell.DeltaRotation());
    }
    // Has to come before the turn below, which it would otherwise overwrite.
    transform.SetPositionAndRotation(position, rotation);
    // The turn goes around the RotatePoint child, so it can move the object as well as rotate it.
    // Without that child the angle has no effect.
    if (config.IsRotate)
        if (platform::Transform* pivot = transform.Find("RotatePoint"))
            transform.RotateAround(pivot->Position(), {0, 1, 0}, rotationAngle);
    object->SetActive(true);
    // A piece being moved keeps the parent it already has.
    if (mode_ != BuildingMode::Update)
        if (platform::GameObject* root = ItemsRoot.Get()) transform.SetParent(&root->GetTransform(), false);
    return object;
}

// Makes an object already standing in the scene part of the base: a new item goes into the model,
// and a record ties it to the object. Without a model it returns null before anything is changed.
// The returned record belongs to drawnItems_, so callers must not delete it.
BuildingItemObject* BuildingAssistant::RegisterPlacedItem(platform::GameObject& object, const BlueprintEntity& blueprint,
                                                          const BuildingCell& cell, float rotateAngle,
                                                          std::string_view layer) {
    BuildingItemsModel* model = Model();
    if (!model) return nullptr;
    const IItemBase* result = FirstResultItem(blueprint);
    std::string uniqueName = result ? result->ItemName() : blueprint.GetName();
    // A box or a station keeps its contents under its own name; an unnamed one keeps the item's.
    if (auto* storage = object.GetComponentInChildren<ContainerStorage>(true)) storage->FindSaverLoader();
    // The box is asked first. When there is one, the station is not consulted, even if the box has
    // no name.
    if (auto* box = object.GetComponentInChildren<BoxTrigger>(true)) {
        if (!box->uniqueName.empty()) uniqueName = box->uniqueName;
    } else if (auto* station = object.GetComponentInChildren<WorkbenchController>(true)) {
        if (const std::string display = station->GetDisplayName(); !display.empty()) uniqueName = display;
    }
    auto created = std::make_unique<BuildingItem>(uniqueName, blueprint, cell, rotateAngle);
    created->SetDeltaX(grid_.DeltaX);
    created->SetDeltaZ(grid_.DeltaZ);
    // The model owns the item from here on and created is empty, so only the returned reference
    // may be used.
    BuildingItem& item = model->AddItem(std::move(created));
    if (auto* controller = object.GetComponentInChildren<BuildingController>(true)) controller->SetBuildingItem(&item);
    drawnItems_.push_back(std::make_unique<BuildingItemObject>(&item, object));
    // The records are held through unique_ptr, so this pointer stays valid when the vector grows.
    BuildingItemObject* record = drawnItems_.back().get();
    SetTriggerMode(record, false);
    SetLayer(object, layer);
    return record;
}

// Moves a record out to the caller, who then owns it. A piece being moved may have its record in
// moving_ instead of the list, so that is checked first. The argument is only compared by address,
// and an unknown one gives null.
std::unique_ptr<BuildingItemObject> BuildingAssistant::TakeRecord(const BuildingItemObject* record) {
    if (moving_ && moving_.get() == record) return std::move(moving_);
    const auto found = std::find_if(drawnItems_.begin(), drawnItems_.end(),
                                    [&](const auto& entry) { return entry.get() == record; });
    if (found == drawnItems_.end()) return nullptr;
    std::unique_ptr<BuildingItemObject> taken = std::move(*found);
    drawnItems_.erase(found);
    return taken;
}

// Takes a piece out of the records, the model and the scene. A record that this assistant does not
// hold changes nothing.
void BuildingAssistant::RemoveBuildingItem(BuildingItemObject* record) {
    if (!record) return;
    // Holding the record here keeps it alive to the end of the method, so its item and object can
    // still be reached after it has left the list.
    std::unique_ptr<BuildingItemObject> taken = TakeRecord(record);
    if (!taken) return;
    if (selected_ == record) selected_ = nullptr;
    if (BuildingItemsModel* model = Model()) model->RemoveItem(taken->buildingItem);
    if (platform::GameObject* object = taken->buildingItemGO.Get()) platform::Destroy(*object);
}

// Matches by key and not by address, so another item with an equal key finds the record too, and
// the first match wins. A record held in moving_ is not searched.
BuildingItemObject* BuildingAssistant::FindRecord(const BuildingItem& item) const {
    const std::string key = item.Key();
    for (const auto& record : drawnItems_)
        if (record->buildingItem && record->buildingItem->Key() == key) return record.get();
    return nullptr;
}

// Compares addresses only and does not read through the pointer, so it can also be asked about an
// item that has since been removed.
bool BuildingAssistant::IsPlaced(const BuildingItem* item) const {
    const BuildingItemsModel* model = Model();
    if (!model || !item) return false;
    return std::any_of(model->Items().begin(), model->Items().end(), [&](const auto& entry) { return entry.get() == item; });
}

// Takes the column before the row. Null means outside the grid, which includes the free border,
// such as MapI 0. The pointer holds until the grid is laid out again.
BuildingCell* BuildingAssistant::GridCell(std::int32_t mapI, std::int32_t mapJ) {
    for (BuildingCell& cell : grid_.Cells)
        if (cell.MapI == mapI && cell.MapJ == mapJ) return &cell;
    return nullptr;
}

// Only asks for a save; the model decides when to write.
void BuildingAssistant::Save() {
    if (BuildingItemsModel* model = Model()) model->RequestSave();
}

// Read from the stored preferences each time, and off until it has been set once.
bool BuildingAssistant::IsRoofOn() { return PrefsX::GetBool(kRoofOnKey, false); }

void BuildingAssistant::SetRoofOn(bool on) { PrefsX::SetBool(kRoofOnKey, on); }

void BuildingAssistant::CloseHud() {
    if (hooks.closeHud) hooks.closeHud();
}

// The bar is optional for this call and the two after it; without one nothing happens.
void BuildingAssistant::ShowLevelProgress() {
    if (TimedProgressBar* bar = ProgressBar.Get()) bar->Show();
}

void BuildingAssistant::HideLevelProgress() {
    if (TimedProgressBar* bar = ProgressBar.Get()) bar->Hide();
}

void BuildingAssistant::ForceHideLevelProgress() {
    if (TimedProgressBar* bar = ProgressBar.Get()) bar->ForceHide();
}

// Forwarders -----------------------------------------------------------------------

int BuildingAssistant::CountPlaced(std::int32_t blueprintId) const {
    // Without a model the queries from here on answer as for an empty base: nothing placed,
    // nothing affordable, no floor and no construction.
    const BuildingItemsModel* model = Model();
    return model ? model->CountItemsOfBlueprint(blueprintId) : 0;
}

bool BuildingAssistant::CanAfford(const BlueprintEntity& blueprint) const {
    const BuildingItemsModel* model = Model();
    return model && model->IsEnoughResources(blueprint);
}

// The current blueprint goes first and the improved one second. Both have the same type, so
// swapping them would still compile.
bool BuildingAssistant::CanAffordImprovement(const BlueprintEntity& currBlueprint, const BlueprintEntity& blueprint) const {
    const BuildingItemsModel* model = Model();
    return model && model->IsEnoughResources(currBlueprint, blueprint);
}

const BlueprintEntity* BuildingAssistant::GetImprovedBlueprint(const BlueprintEntity& blueprint) {
    return BuildingItemsModel::GetImprovedBlueprint(blueprint);
}

std::vector<const BlueprintEntity*> BuildingAssistant::GetBuildingBlueprints() {
    return BuildingItemsModel::GetBuildingBlueprints(1);
}

// Looks up the assembled blueprint for the item's own one instead of returning the latter. Null if
// the item's blueprint is unknown.
const BlueprintEntity* BuildingAssistant::GetBlueprintOf(const BuildingItem& bcBuildingItem) {
    const BlueprintEntity* blueprint = bcBuildingItem.GetBlueprint();
    return blueprint ? BuildingItemsModel::GetAssembledBlueprint(*blueprint) : nullptr;
}

bool BuildingAssistant::IsFloorUnderFurniture(const BuildingCell& cell) const {
    const BuildingItemsModel* model = Model();
    return model && model->IsFloorUnderFurniture(cell);
}

bool BuildingAssistant::HasConstructionOnCell(const BuildingCell& cell) const {
    const BuildingItemsModel* model = Model();
    return model && model->HasConstructionOnCell(cell);
}

} // namespace game
