#pragma once
// The locked part of the loot window: a second collection under the regular
// cells that shows the bound container's hack loot. The player pays its price
// in gold to open it (HackLootModel); until then take-all leaves it alone.

#include <cstdint>

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class BoxTrigger;

class HackLootContainerView : public ItemCollectionBase {
public:
    HackLootContainerView();
    ~HackLootContainerView() override;

    // Remembers the container and shows the hack panel, or hides it when the
    // container has no locked part (none, or empty and not paid for).
    void Bind(BoxTrigger* container);
    BoxTrigger* Bound() const { return container_.Get(); }
    bool IsEmpty() const override;
    // Only when unlocked: each item into the player's collections.
    void TakeAll();
    bool IsHacked() const;
    // The lock display.
    void SetHacked(bool hacked) { hacked_ = hacked; }
    bool ShowsUnlocked() const { return hacked_; }
    bool PanelShown() const { return panelShown_; }

private:
    platform::WeakRef<BoxTrigger> container_;
    bool hacked_ = false;
    bool panelShown_ = false;
};

}  // namespace game
