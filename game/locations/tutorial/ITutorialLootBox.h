#pragma once
// A loot box as the tutorial bunker's zones see it: its saved name and the
// moment it is emptied. The loot layer's box implements it.

#include "game/items/collections/IInventoryItemContainer.h"
#include "platform/runtime/Event.h"

namespace game {

class ITutorialLootBox {
public:
    virtual ~ITutorialLootBox() = default;
    virtual IInventoryItemContainer& LootContainer() = 0;
    virtual platform::Event<>& EmptiedEvent() = 0;
};

} // namespace game
