#pragma once
// What dropping an item does in the game: the item leaves its collection and
// lies in the world on a new object beside the player, with an item trigger
// holding it and the pointer and key input that picks it up again. An item
// of a collection that allows no drops stays where it is.

#include <cstdint>

#include "game/items/ItemWorld.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace platform {
class GameObject;
}

namespace game {

class ItemDropHandler : public ItemDropHandlerBase {
public:
    // Offset from the dropper, turned by the dropper's rotation.
    platform::Vector3 dropOffset{0, 0, 1};
    // The layer the lying object is put on.
    std::int32_t dropLayer = 26;

    platform::Object* Drop(InventoryItemBase& item) override;
    // The lying object, or null when the item may not be dropped.
    platform::GameObject* Drop(InventoryItemBase& item, const platform::Vector3& position,
                               const platform::Quaternion& rotation);
    // Where an item dropped now would lie: beside the current player, else at the origin.
    platform::Vector3 GetDropPosition() const;
};

}  // namespace game
