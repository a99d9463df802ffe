#include "game/items/ItemWorld.h"

#include <algorithm>

#include "game/core/GameCore.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryPlayer.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Errors.h"

namespace game {
namespace {

ItemWorld*& CurrentSlot() {
    static ItemWorld* current = nullptr;
    return current;
}

}  // namespace

ItemWorld::ItemWorld() = default;

ItemWorld::~ItemWorld() {
    Unbind();
    // Collections can outlive the world: at quit the item layer goes before the
    // scene's stations and windows. They let go of its objects first, so that no
    // slot (nor a collection's destructor) reaches a freed item.
    for (ItemCollectionBase* collection : collections_) {
        for (const auto& slot : collection->Items())
            if (Owns(slot->item())) slot->item(nullptr);
        collection->counterDirty = true;
    }
    collections_.clear();
    // Objects point at each other's collections only through raw back-references
    // that nothing reads during teardown.
    objects_.clear();
}

ItemWorld* ItemWorld::Current() { return CurrentSlot(); }

void ItemWorld::Bind() {
    ItemWorld*& current = CurrentSlot();
    if (current && current != this) throw platform::InvalidOperationError("Another item world is bound");
    current = this;
    general::PlayerManager::SetFollower(this);
}

void ItemWorld::Unbind() {
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
    if (general::PlayerManager::Follower() == this) general::PlayerManager::SetFollower(nullptr);
}

void ItemWorld::FollowCurrentPlayer(general::Player* player) {
    InventoryPlayer* inventory = InventoryPlayer::Of(player);
    currentPlayer = inventory ? inventory->characterStats : nullptr;
}

InventoryItemBase& ItemWorld::Adopt(std::unique_ptr<InventoryItemBase> item) {
    if (!item) throw platform::ArgumentError("No item to adopt");
    InventoryItemBase& adopted = *item;
    objects_.emplace(&adopted, std::move(item));
    return adopted;
}

void ItemWorld::Destroy(InventoryItemBase* item) {
    auto it = objects_.find(item);
    if (it == objects_.end()) return;
    // Moved out first so that the object is no longer listed while it dies.
    std::unique_ptr<InventoryItemBase> dying = std::move(it->second);
    objects_.erase(it);
}

framework::EventManager* ItemWorld::EventBus() const {
    if (eventBus) return eventBus;
    const GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}

void ItemWorld::RegisterCollection(ItemCollectionBase* collection) {
    if (std::find(collections_.begin(), collections_.end(), collection) == collections_.end())
        collections_.push_back(collection);
}

void ItemWorld::UnregisterCollection(ItemCollectionBase* collection) { std::erase(collections_, collection); }

void ItemWorld::DestroyLater(InventoryItemBase* item) {
    if (Owns(item)) destroyQueue_.push_back(item);
}

void ItemWorld::FlushDestroyed() {
    std::vector<InventoryItemBase*> queue;
    queue.swap(destroyQueue_);
    for (InventoryItemBase* item : queue) Destroy(item);
}

}  // namespace game
