// How the drawn base looks: materials, layers, triggers and what is shown.
#include <functional>
#include <set>
#include <string>

#include "game/building/BuildingItem.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/objects/BuildingController.h"
#include "game/crafting/BlueprintEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/runtime/Log.h"
#include "ui/general/TriggerInputHandler.h"

namespace game {
namespace {

// Looked up by name through SetLayer, so without such a layer MarkWalkableColliders leaves the
// objects as they are.
constexpr const char* kWalkableLayer = "NavmeshWalkableCollider";

// A record without an item or a blueprint is not furniture, and IsWall refuses it too, so the
// highlighting passes it by.
bool IsFurniture(const BuildingItemObject& record) {
    const BlueprintEntity* blueprint = record.buildingItem ? record.buildingItem->GetBlueprint() : nullptr;
    if (!blueprint) return false;
    const ConstructionType kind = blueprint->Config().ConstructionType;
    return kind == ConstructionType::Furniture || kind == ConstructionType::FurnitureCompleted;
}

// Only the Construction kind counts. A completed vehicle is neither wall nor furniture and keeps
// its materials when the highlighting changes.
bool IsWall(const BuildingItemObject& record) {
    const BlueprintEntity* blueprint = record.buildingItem ? record.buildingItem->GetBlueprint() : nullptr;
    return blueprint && blueprint->Config().ConstructionType == ConstructionType::Construction;
}

// RestoreMaterials pairs this list with the record's Materials by index, so its order must stay
// the one in which those were recorded. A model that is gone gives an empty list.
std::vector<platform::MeshRenderer*> ModelRenderers(const BuildingItemObject& record) {
    platform::GameObject* model = record.buildingItemModel.Get();
    return model ? model->GetComponentsInChildren<platform::MeshRenderer>(true) : std::vector<platform::MeshRenderer*>{};
}

// A copy of look per renderer, so that each keeps its own main texture.
void ApplyLook(const BuildingItemObject& record, const std::shared_ptr<platform::Material>& look, bool onlyWithMaterial) {
    if (!look) return;
    for (platform::MeshRenderer* renderer : ModelRenderers(record)) {
        const std::shared_ptr<platform::Material> former = renderer->sharedMaterial();
        // The ghost look skips renderers that have no material; the mark look covers them too,
        // with no main texture.
        if (onlyWithMaterial && !former) continue;
        auto material = std::make_shared<platform::Material>(*look);
        // The texture comes from whatever the renderer wears now. After ghost and then mark it is
        // still the first one, because the ghost copy carried it along. The replaced material is
        // not kept here: the way back is the record's Materials.
        material->SetMainTexture(former ? former->mainTexture() : nullptr);
        renderer->SetSharedMaterial(material);
    }
}

// Visits the object itself, then each child's subtree, without asking whether an object is active.
void ForEachInTree(platform::GameObject& object, const std::function<void(platform::GameObject&)>& visit) {
    visit(object);
    for (platform::Transform* child : object.GetTransform().Children()) ForEachInTree(child->GetGameObject(), visit);
}

} // namespace

// Puts recorded materials back by position. With 3 renderers and 2 recorded materials the third
// keeps what it wears, and so does a renderer whose recorded entry is null.
void BuildingAssistant::RestoreMaterials(const BuildingItemObject& record) {
    const std::vector<platform::MeshRenderer*> renderers = ModelRenderers(record);
    for (std::size_t i = 0; i < renderers.size(); ++i)
        if (i < record.Materials.size() && record.Materials[i]) renderers[i]->SetSharedMaterial(record.Materials[i]);
}

void BuildingAssistant::RestoreAllMaterials() {
    for (const auto& record : drawnItems_) RestoreMaterials(*record);
}

void BuildingAssistant::ApplyGhostMaterial(const BuildingItemObject& record) { ApplyLook(record, GhostMaterial, true); }

void BuildingAssistant::ApplyMarkMaterial(const BuildingItemObject& record) { ApplyLook(record, MarkMaterial, false); }

// Sets the whole tree, the root included. The number is used as given; only the overload by name
// checks that the layer exists.
void BuildingAssistant::SetLayer(platform::GameObject& object, int layer) {
    ForEachInTree(object, [layer](platform::GameObject& each) { each.SetLayer(layer); });
}

void BuildingAssistant::SetLayer(platform::GameObject& object, std::string_view layerName) {
    const int layer = platform::LayerMask::NameToLayer(layerName);
    if (layer < 0) {
        // The content pack names its layers; a missing one is reported once.
        static std::set<std::string, std::less<>> reported;
        // The set is static and so shared by all assistants: insert reports true only the first
        // time a name comes in.
        if (reported.insert(std::string(layerName)).second)
            platform::Log::Warning("[BuildingAssistant] No layer named " + std::string(layerName));
        return;
    }
    SetLayer(object, layer);
}

// Overwrites the layer throughout each item's tree, including what MarkWalkableColliders set
// there, so that marking has to come after this call to last.
void BuildingAssistant::SetItemsLayer(std::string_view layerName) {
    for (const auto& record : drawnItems_)
        if (platform::GameObject* object = record->buildingItemGO.Get()) SetLayer(*object, layerName);
}

void BuildingAssistant::SetFurnitureLayer(std::string_view layerName) {
    for (const auto& record : drawnItems_)
        if (platform::GameObject* object = record->buildingItemGO.Get(); object && IsFurniture(*record))
            SetLayer(*object, layerName);
}

// Changes only the single TriggerObject, neither its children nor the TriggerObjects list that
// SetTriggerMode also switches.
void BuildingAssistant::SetTriggerLayer(int layerNumber) {
    for (const auto& record : drawnItems_) {
        platform::GameObject* object = record->buildingItemGO.Get();
        auto* controller = object ? object->GetComponentInChildren<BuildingController>(true) : nullptr;
        if (platform::GameObject* trigger = controller ? controller->TriggerObject.Get() : nullptr)
            trigger->SetLayer(layerNumber);
    }
}

// Switches the controller component, not its object, so the item stays visible and its triggers
// keep their active state.
void BuildingAssistant::SetControllersEnabled(bool enabled) {
    for (const auto& record : drawnItems_) {
        platform::GameObject* object = record->buildingItemGO.Get();
        if (auto* controller = object ? object->GetComponentInChildren<BuildingController>(true) : nullptr)
            controller->SetEnabled(enabled);
    }
}

void BuildingAssistant::SetTriggerModeAll(bool enabled) {
    for (const auto& record : drawnItems_) SetTriggerMode(record.get(), enabled);
}

// Switches the input handler and the trigger objects separately, so an item with only one of the
// two is still handled. A null record is passed over silently, while a record whose object is gone
// is logged as an error.
void BuildingAssistant::SetTriggerMode(BuildingItemObject* record, bool enabled) {
    if (!record) return;
    platform::GameObject* object = record->buildingItemGO.Get();
    if (!object) {
        platform::Log::Error("BuildingAssistant biGO == null || biGO.buildingItemGO", this);
        return;
    }
    if (auto* input = object->GetComponentInChildren<general::TriggerInputHandlerBase>(true)) input->SetEnabled(enabled);
    if (auto* controller = object->GetComponentInChildren<BuildingController>(true)) {
        if (platform::GameObject* trigger = controller->TriggerObject.Get()) trigger->SetActive(enabled);
        for (const auto& each : controller->TriggerObjects)
            if (platform::GameObject* trigger = each.Get()) trigger->SetActive(enabled);
    }
}

void BuildingAssistant::MarkWalkableColliders() {
    for (const auto& record : drawnItems_) {
        platform::GameObject* object = record->buildingItemGO.Get();
        auto* controller = object ? object->GetComponentInChildren<BuildingController>(true) : nullptr;
        // Starts at the controller's own object: parts of the item above it keep their layer.
        // Controllers without ChangesLayer are left out.
        if (controller && controller->ChangesLayer) SetLayer(controller->GetGameObject(), kWalkableLayer);
    }
}

// Brings out the kind being placed and ghosts the other. For Building the walls get their
// materials back and the furniture turns ghost; for another type it is the reverse. Without a
// current type nothing changes, so an earlier highlight stays until RestoreAllMaterials.
void BuildingAssistant::HighlightByInventoryType() {
    if (!currentInventoryType) return;
    const bool building = *currentInventoryType == BuildingInventoryType::Building;
    for (const auto& record : drawnItems_) {
        if (IsFurniture(*record)) {
            if (building)
                ApplyGhostMaterial(*record);
            else
                RestoreMaterials(*record);
        } else if (IsWall(*record)) {
            if (building)
                RestoreMaterials(*record);
            else
                ApplyGhostMaterial(*record);
        }
    }
}

void BuildingAssistant::ShowCells() {
    if (platform::GameObject* cells = CellsRoot.Get()) cells->SetActive(true);
}

void BuildingAssistant::HideCells() {
    if (platform::GameObject* cells = CellsRoot.Get()) cells->SetActive(false);
}

void BuildingAssistant::ShowPlayModeObject() {
    if (platform::GameObject* object = PlayModeObject.Get()) object->SetActive(true);
}

void BuildingAssistant::HidePlayModeObject() {
    if (platform::GameObject* object = PlayModeObject.Get()) object->SetActive(false);
}

void BuildingAssistant::HideRoof() {
    platform::GameObject* roof = RoofRoot.Get();
    if (!roof) return;
    // Under a root that is already hidden the shingles are left in place.
    if (roof->ActiveSelf()) {
        // The child list is copied first, so that destroying shingles cannot disturb the list
        // being walked.
        const std::vector<platform::Transform*> shingles = roof->GetTransform().Children();
        for (platform::Transform* shingle : shingles) platform::Destroy(shingle->GetGameObject());
    }
    roof->SetActive(false);
}

// Empties the root but keeps it, with its active state unchanged. As in HideRoof, the children are
// copied before any is destroyed.
void BuildingAssistant::DestroyCellObjects() {
    platform::GameObject* root = CellsRoot.Get();
    if (!root) return;
    const std::vector<platform::Transform*> children = root->GetTransform().Children();
    for (platform::Transform* child : children) platform::Destroy(child->GetGameObject());
}

} // namespace game
