#include "game/items/equipment/PlayerEquipment.h"

#include "game/items/InventoryRoot.h"
#include "game/items/equipment/CharacterUI.h"
#include "platform/runtime/Log.h"

namespace game {

void PlayerEquipment::Awake() {
    InventoryRoot* root = InventoryRoot::Instance();
    if (!root) {
        platform::Log::Error("PlayerEquipment " + collectionName + " needs an InventoryRoot in the scene", this);
        return;
    }
    if (root->FindOwned(collectionName)) {
        // A second scene object of the same collection (a reloaded scene) leaves the first in charge.
        platform::Log::Warning("A second player collection named " + collectionName + " is refused", this);
        return;
    }
    collection_ = &root->AddEquipmentCollection(collectionName, slots, extends, priority, loadOnStart, waitFrames);
    root->ConfigureSaver(*collection_, loadOnSceneLoaded, saveOnFocusLost, loadOnFocusGained);
}

void PlayerEquipment::OnDestroy() {
    if (InventoryRoot* root = InventoryRoot::Instance(); root && collection_) root->RemovePlayerCollection(*collection_);
    collection_ = nullptr;
}

}  // namespace game
