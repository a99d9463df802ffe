/*
 * Turns an inventory item into an object lying in the world. The one-argument Drop takes the
 * current player's position and rotation and passes them to the full overload. That one checks
 * that the collection may let the item go, builds the object with its trigger, and only then tells
 * the collection.
 */
#include "game/items/ItemDropHandler.h"

#include "game/items/InventoryItemBase.h"
#include "game/items/ItemTrigger.h"
#include "game/items/ItemTriggerInputHandler.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "ui/general/Player.h"
#include "ui/general/TriggerBase.h"

namespace game {

namespace {

// Without a current player it returns false and leaves both outputs as the caller set them.
bool Dropper(platform::Vector3& position, platform::Quaternion& rotation) {
    general::Player* player = general::TriggerBase::CurrentPlayer();
    if (!player) return false;
    position = player->GetTransform().Position();
    rotation = player->GetTransform().Rotation();
    return true;
}

}  // namespace

platform::Vector3 ItemDropHandler::GetDropPosition() const {
    platform::Vector3 position;
    platform::Quaternion rotation;
    if (!Dropper(position, rotation)) return {};
    // The offset is turned before it is added, so it follows the way the player faces. An
    // unrotated player at (2, 0, 3) with the default offset gives (2, 0, 4).
    return position + rotation * dropOffset;
}

platform::Object* ItemDropHandler::Drop(InventoryItemBase& item) {
    platform::Vector3 position;
    platform::Quaternion rotation;
    Dropper(position, rotation);
    return Drop(item, position, rotation);
}

platform::GameObject* ItemDropHandler::Drop(InventoryItemBase& item, const platform::Vector3& position,
                                            const platform::Quaternion& rotation) {
    ItemCollectionBase* collection = item.ItemCollection;
    // An item without a collection passes this check and the next one, and is dropped with nothing
    // to notify.
    if (collection && !collection->canDropItems) return nullptr;
    // An item no slot holds any more is not dropped a second time.
    if (collection && (item.ItemIndex >= collection->CollectionSize() ||
                       collection->Item(item.ItemIndex).item() != &item))
        return nullptr;
    platform::GameObject& lying = platform::GameObject::Create(item.ItemName());
    // Kept inactive until the item is set, because ItemTrigger looks for its item in Start and
    // logs a warning when it has neither item nor template.
    lying.SetActive(false);
    lying.GetTransform().SetPosition(position + rotation * dropOffset);
    lying.SetLayer(dropLayer);
    auto& volume = lying.AddComponent<platform::BoxCollider>();
    volume.size = {0.5f, 0.5f, 0.5f};
    volume.isTrigger = true;
    lying.AddComponent<ItemTrigger>().item = &item;
    lying.AddComponent<ItemTriggerInputHandler>();
    lying.SetActive(true);
    // Empties the slot and reports the drop; the item itself lives on with its trigger.
    if (collection) collection->NotifyItemDropped(&item, item.ID(), item.CurrentStackSize(), &lying);
    return &lying;
}

}  // namespace game
