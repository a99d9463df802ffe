/*
 * Captures the model and its materials once, at construction; a failed check is logged and the
 * record is still made with what was found.
 */
#include "game/building/objects/BuildingItemObject.h"

#include "game/building/objects/BuildingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/Log.h"

namespace game {
namespace {

// An object counts as placed when its scene is loaded, which is how a template is told apart.
bool InLoadedScene(const platform::GameObject& object) { return object.GetScene().IsLoaded(); }

} // namespace

BuildingItemObject::BuildingItemObject(BuildingItem* item, platform::GameObject& object)
    : buildingItem(item), buildingItemGO(&object) {
    if (!InLoadedScene(object))
        platform::Log::Error("Building item object is a template, not a placed object: " + object.Name(), &object);
    if (auto* controller = object.GetComponentInChildren<BuildingController>(true)) buildingItemModel = controller->ModelObject;
    platform::GameObject* model = buildingItemModel.Get();
    // Reached also when no controller was found, since only a controller supplies the model.
    // Materials then stays empty.
    if (!model) {
        platform::Log::Error("Building item model not found on " + object.Name(), &object);
        return;
    }
    if (!InLoadedScene(*model))
        platform::Log::Error("Building item model is a template, not a placed object: " + object.Name(), &object);
    // One entry per renderer, with none skipped, so the entry at index 2 belongs to the third
    // renderer found.
    for (auto* renderer : model->GetComponentsInChildren<platform::MeshRenderer>(true))
        Materials.push_back(renderer->sharedMaterial());
}

} // namespace game
