/*
 * Builds a skill bar from the scene fields and hands it to the InventoryRoot, or keeps it itself
 * when there is none. Awake makes the bar, Start starts it and OnDestroy gives it up; all three
 * work through collection_, which stays null in a refused copy.
 */
#include "game/items/collections/PlayerSkillbar.h"

#include "game/items/InventoryRoot.h"
#include "platform/runtime/Log.h"

namespace game {

void PlayerSkillbar::Awake() {
    InventoryRoot* root = InventoryRoot::Instance();
    if (root && root->FindOwned(collectionName)) {
        // A reloaded scene's copy leaves the bar that survived the load in charge.
        platform::Log::Warning("A second player collection named " + collectionName + " is refused", this);
        return;
    }
    auto bar = std::make_unique<SkillbarUI>();
    bar->collectionName = collectionName;
    bar->keys = keys;
    bar->clearWhenEmpty = clearWhenEmpty;
    bar->useReferences = useReferences;
    // Taken before the move below, which leaves bar empty.
    collection_ = bar.get();
    if (root) {
        root->AdoptPlayerCollection(std::move(bar), registerAsLoot, priority, loadOnStart, waitFrames);
        root->ConfigureSaver(*collection_, loadOnSceneLoaded, saveOnFocusLost, loadOnFocusGained);
        return;
    }
    owned_ = std::move(bar);
    owned_->Awake();
}

void PlayerSkillbar::Start() {
    if (collection_) collection_->Start();
}

void PlayerSkillbar::OnDestroy() {
    // An empty owned_ means the root holds the bar, so the root has to remove it.
    if (collection_ && !owned_)
        if (InventoryRoot* root = InventoryRoot::Instance()) root->RemovePlayerCollection(*collection_);
    collection_ = nullptr;
    owned_.reset();
}

}  // namespace game
