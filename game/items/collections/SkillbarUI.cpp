#include "game/items/collections/SkillbarUI.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "platform/input/InputAction.h"
#include "ui/general/PlayerManager.h"
#include "ui/windows/UIWindowUtility.h"

namespace game {

SkillbarUI::SkillbarUI() {
    useReferences = true;
    // A bar that holds its own items (the pocket) uses them on its keys too.
    canUseItems = true;
    collectionName = "Skillbar";
}

SkillbarUI::~SkillbarUI() {
    if (general::PlayerManager* manager = playerManager_.Get())
        manager->RemovePlayerChanged({this, &SkillbarUI::OnPlayerChanged});
    // The referenced items may be gone already; the base must not read them.
    for (const auto& slot : Items()) slot->item(nullptr);
}

void SkillbarUI::Awake() {
    ItemCollectionBase::Awake();
    if (!manuallyDefinedCollection)
        for (std::uint32_t i = 0; i < InitialCollectionSize() && i < CollectionSize(); ++i) Item(i).Repaint();
    keyConnections_.clear();
    for (std::uint32_t i = 0; i < CollectionSize() && i < keys.size(); ++i) {
        platform::InputAction* action = keys[i].action.Action();
        if (!action) continue;
        keyConnections_.push_back(action->performed.Connect([this, i](platform::CallbackContext&) { UseSlot(i); }));
        if (!action->Enabled()) action->Enable();
    }
}

void SkillbarUI::UseSlot(std::uint32_t slot) {
    // Typing a digit into a text field is not a key press for the bar.
    if (windows::UIUtility::IsInputFieldSelected() || slot >= CollectionSize()) return;
    DropDeadReference(Item(slot));
    Item(slot).TriggerUse();
    if (slot < CollectionSize()) Item(slot).Repaint();
}

void SkillbarUI::Start() {
    general::PlayerManager* manager = general::PlayerManager::instance();
    if (!manager) return;
    playerManager_ = manager;
    manager->AddPlayerChanged({this, &SkillbarUI::OnPlayerChanged});
    if (manager->CurrentPlayer()) OnPlayerChanged(nullptr, manager->CurrentPlayer());
}

void SkillbarUI::OnPlayerChanged(general::Player*, general::Player*) {
    // Always start from no followers, so a repeated change never follows a collection twice.
    followed_.clear();
    InventoryManager* manager = InventoryManager::Current();
    if (!manager) return;
    for (const ItemCollectionPriority& loot : manager->LootCollections()) {
        if (!loot.collection || loot.collection == this) continue;
        Followed entry;
        entry.collection = loot.collection;
        entry.added = loot.collection->OnAddedItem.Connect([this](const ItemList& items, std::uint32_t, bool) {
            if (!items.empty() && items.front()) Refresh(items.front()->ID());
        });
        entry.removed = loot.collection->OnRemovedItem.Connect(
            [this](InventoryItemBase*, std::uint32_t itemId, std::uint32_t, std::uint32_t) { Refresh(itemId); });
        followed_.push_back(std::move(entry));
    }
}

std::vector<ItemCollectionBase*> SkillbarUI::FollowedCollections() const {
    std::vector<ItemCollectionBase*> live;
    for (const Followed& entry : followed_)
        if (ItemCollectionBase* collection = entry.collection.Get()) live.push_back(collection);
    return live;
}

void SkillbarUI::DropDeadReference(ICollectionItem& slot) {
    // A used-up item object is destroyed at the end of its frame; a slot that
    // kept pointing at it (clearWhenEmpty unset) must not reach it after that.
    ItemWorld* world = ItemWorld::Current();
    if (slot.item() && world && !world->Owns(slot.item())) slot.item(nullptr);
}

void SkillbarUI::Refresh(std::uint32_t itemId) {
    for (const auto& slot : Items()) {
        DropDeadReference(*slot);
        InventoryItemBase* item = slot->item();
        if (!item || item->ID() != itemId) continue;
        if (item->CurrentStackSize() == 0 && clearWhenEmpty) slot->item(nullptr);
        slot->Repaint();
    }
}

bool SkillbarUI::CanMergeSlots(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2) {
    return ItemCollectionBase::CanMergeSlots(slot1, collection2, slot2) && !useReferences;
}

}  // namespace game
