#include "game/items/collections/PlayerCollection.h"

#include "game/items/collections/CollectionSerialization.h"
#include "game/items/InventoryRoot.h"
#include "platform/runtime/Log.h"

namespace game {

void PlayerCollection::Awake() {
    InventoryRoot* root = InventoryRoot::Instance();
    if (!root) {
        platform::Log::Error("PlayerCollection " + collectionName + " needs an InventoryRoot in the scene", this);
        return;
    }
    if (root->FindOwned(collectionName)) {
        // A second scene object of the same collection (a reloaded scene) leaves the first in charge.
        platform::Log::Warning("A second player collection named " + collectionName + " is refused", this);
        return;
    }
    std::uint32_t size = slots;
    if (size > kMaxCollectionSlots) {
        // A size no save could hold would take memory by the gigabyte.
        platform::Log::Error("PlayerCollection " + collectionName + " asks for " + std::to_string(slots) +
                                 " slots, more than the " + std::to_string(kMaxCollectionSlots) +
                                 " a collection can have; it gets " + std::to_string(kMaxCollectionSlots),
                             this);
        size = static_cast<std::uint32_t>(kMaxCollectionSlots);
    }
    collection_ = &root->AddPlayerCollection(collectionName, size, registerAsLoot, priority, loadOnStart, waitFrames);
    root->ConfigureSaver(*collection_, loadOnSceneLoaded, saveOnFocusLost, loadOnFocusGained);
}

void PlayerCollection::OnDestroy() {
    // Without the root the collection has already gone with it.
    if (InventoryRoot* root = InventoryRoot::Instance(); root && collection_) root->RemovePlayerCollection(*collection_);
    collection_ = nullptr;
}

}  // namespace game
