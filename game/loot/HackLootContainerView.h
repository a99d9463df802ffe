#pragma once
// The locked part of the loot window: a second collection under the regular
// cells that shows the bound container's hack loot, with its hack button, the
// price label and the locked and hacked displays. The player pays the price
// in coins to open it (HackLootModel); until then its items cannot be taken,
// moved, dropped or used, and take-all leaves it alone.
//
// While enabled (between Enable and Disable, driven by the loot window) it
// listens to the hack button and to the scene's HackLootModel; both end with
// Disable or with the view.

#include <cstdint>

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class GameObject;
class Text;
}

namespace game {

class BoxTrigger;

class HackLootContainerView : public ItemCollectionBase {
public:
    HackLootContainerView();
    ~HackLootContainerView() override;

    platform::WeakRef<platform::Button> hackButton;
    platform::WeakRef<platform::Text> priceText;
    platform::WeakRef<platform::GameObject> hackedObject;
    platform::WeakRef<platform::GameObject> lockedObject;

    // Remembers the container and shows the hack panel, or hides it when the
    // container has no locked part (none, or empty and not paid for).
    void Bind(BoxTrigger* container);
    BoxTrigger* Bound() const { return container_.Get(); }
    bool IsEmpty() const override;
    // Only when unlocked: each item into the player's collections.
    void TakeAll();
    bool IsHacked() const;
    // The permissions and the displays follow the lock: put, drag, drop and
    // use are allowed only when hacked; the price label shows the box's price
    // ("-1" once paid) and the hack button hides once there is nothing to pay.
    void SetHacked(bool hacked);
    bool ShowsUnlocked() const { return hacked_; }
    bool PanelShown() const { return panelShown_; }

    void Enable();
    void Disable();
    // The hack button: the scene's model charges the bound box.
    void OnHackPressed();

private:
    void OnHacked(BoxTrigger& box);

    platform::WeakRef<BoxTrigger> container_;
    platform::WeakRef<platform::Button> listenedButton_;
    platform::Connection hackedConnection_;
    bool hacked_ = false;
    bool panelShown_ = false;
};

}  // namespace game
