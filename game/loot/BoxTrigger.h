#pragma once
// An item box on a location: the items it holds and the name it is saved
// under. The player's corpse is one (a child of the player's object, inactive
// until the player dies). The box owns its items: emptying or destroying it
// destroys them. Opening it and taking the loot come with the loot window.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class InventoryItemBase;

class BoxTrigger : public platform::Behaviour {
    HF_TYPE_BODY(BoxTrigger)
public:
    ~BoxTrigger() override;

    std::string uniqueName;

    const std::vector<platform::WeakRef<InventoryItemBase>>& Items() const { return items_; }
    // Takes the item into the box.
    void Add(InventoryItemBase& item);
    // Destroys every item of the box.
    void Clear();

protected:
    void OnDestroy() override { Clear(); }

private:
    std::vector<platform::WeakRef<InventoryItemBase>> items_;
};
HF_TYPE(BoxTrigger, "Survival.Loot.BoxTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(BoxTrigger, uniqueName)

} // namespace game
