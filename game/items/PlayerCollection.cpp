/*
 * Ties an inventory collection to the life of a scene object: Awake has the root add one from this
 * object's fields, and OnDestroy hands it back.
 */
#include "game/items/PlayerCollection.h"

#include "game/items/InventoryRoot.h"
#include "platform/runtime/Log.h"

namespace game {

void PlayerCollection::Awake() {
    InventoryRoot* root = InventoryRoot::Instance();
    if (!root) {
        platform::Log::Error("PlayerCollection " + collectionName + " needs an InventoryRoot in the scene", this);
        return;
    }
    collection_ = &root->AddPlayerCollection(collectionName, slots, registerAsLoot, priority, loadOnStart, waitFrames);
}

void PlayerCollection::OnDestroy() {
    // Without the root the collection has already gone with it.
    if (InventoryRoot* root = InventoryRoot::Instance(); root && collection_) root->RemovePlayerCollection(*collection_);
    // Cleared in both cases, so that no pointer to a removed collection is left behind.
    collection_ = nullptr;
}

}  // namespace game
