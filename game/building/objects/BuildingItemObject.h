#pragma once
// The building mode's record of one drawn item: the item, its scene object,
// the object's intact model and the shared materials of every mesh renderer
// under that model, in the order found, so the materials can be put back
// renderer by renderer after the object was shown with others.

#include <memory>
#include <vector>

#include "platform/engine/Material.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
}

namespace game {

class BuildingItem;

class BuildingItemObject {
public:
    BuildingItemObject(BuildingItem* buildingItem, platform::GameObject& buildingItemGO);

    BuildingItem* buildingItem = nullptr;
    platform::WeakRef<platform::GameObject> buildingItemGO;
    platform::WeakRef<platform::GameObject> buildingItemModel;
    std::vector<std::shared_ptr<platform::Material>> Materials;
};

} // namespace game
