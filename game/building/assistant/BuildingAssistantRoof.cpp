// The roof over the rooms of the base.
#include "game/building/BuildingItemsModel.h"
#include "game/building/assistant/BuildingAssistant.h"
#include "game/building/roof/RoofShingleController.h"
#include "game/building/roof/RoofShingles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace game {

// The returned rooms are the reorganized ones before nested rooms are dropped; that step affects
// only what is drawn. Without a model the result is empty and the roof already in the scene stays
// as it is.
RoomMap BuildingAssistant::BuildRoof() {
    const BuildingItemsModel* model = Model();
    if (!model) return {};
    RoomMap reorganized = BuildingRooms::ReorganizeRooms(model->FindRooms());
    DrawRoof(RoofShingles::WithoutNestedRooms(RoofShingles::BuildRoofShingles(reorganized, grid_)));
    return reorganized;
}

void BuildingAssistant::DrawRoof(const ShingleTable& shingles) {
    platform::GameObject* root = RoofRoot.Get();
    if (!root) return;
    root->SetActive(true);
    const std::vector<platform::Transform*> old = root->GetTransform().Children();
    // The old shingles go before the template is looked up, so a missing template leaves a bare
    // roof rather than one drawn for an earlier layout.
    for (platform::Transform* shingle : old) platform::Destroy(shingle->GetGameObject());
    const platform::GameObject* shingleTemplate = RoofShingleTemplate.Get();
    if (!shingleTemplate) {
        platform::Log::Warning("[BuildingAssistant] No roof shingle template: the roof is not drawn", this);
        return;
    }
    // Shingles carry only x and z; the template's own y sets one height for the whole roof.
    const float height = shingleTemplate->GetTransform().Position().y;
    std::size_t drawn = 0;
    for (const auto& [key, list] : shingles)
        for (const RoofShingleItem& shingle : list) {
            platform::GameObject& object = platform::Instantiate(*shingleTemplate);
            object.SetName(RoofShingles::ShingleName(shingle));
            object.GetTransform().SetPosition({shingle.posX, height, shingle.posZ});
            // The controller is optional: a template without one still gives a shingle that is
            // drawn and counted, but it carries no item data.
            if (auto* controller = object.GetComponent<RoofShingleController>()) controller->item = shingle;
            object.GetTransform().SetParent(&root->GetTransform(), false);
            ++drawn;
        }
    platform::Log::Info("Building: the roof has " + std::to_string(drawn) + " shingles", this);
}

} // namespace game
