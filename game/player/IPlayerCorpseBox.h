#pragma once
// The loot box on the player's object that a dead player's things are laid in:
// filled at the death (and named for the location's save), hidden at the
// revive, emptied at the respawn.

#include "game/items/collections/IInventoryItemContainer.h"

namespace platform {
class GameObject;
}

namespace game {

class InventoryItemBase;

class IPlayerCorpseBox : public IInventoryItemContainer {
public:
    // Destroys the items it holds.
    virtual void Clear() = 0;
    // Takes the item into the first empty cell, or a new last cell.
    virtual void Add(InventoryItemBase& item) = 0;
    virtual platform::GameObject& BoxObject() = 0;
};

} // namespace game
