#pragma once
// Pointer and key input for an item lying in the world, read from the
// inventory settings: the pick-up key and icon, the cursor while hovered, and
// a click that picks the item up. After a pick-up the cursor is restored, as
// if the pointer had left the item.

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/TriggerInputHandler.h"

namespace platform {
class Sprite;
}

namespace game {

class ItemTrigger;

// The inventory settings these handlers read; the settings manager sets them.
struct ItemTriggerInput {
    // A click on an item lying in the world picks it up.
    bool useOnClick = true;
    // The key that picks up the selected item; None: no key.
    platform::KeyCode useKey = platform::KeyCode::None;
    // The cursor while the pointer is over the item.
    general::CursorIcon cursor;
    // The icon of the pick-up action; none: no icon.
    platform::Sprite* useSprite = nullptr;
};

class ItemTriggerInputHandler : public general::TriggerInputHandlerBase {
    HF_TYPE_BODY(ItemTriggerInputHandler)
public:
    static ItemTriggerInput& Settings();

    // The item trigger on the same object, looked up on first use.
    ItemTrigger* itemTrigger();

    general::TriggerActionInfo actionInfo() const override;
    bool AreKeysDown() const override;
    // Uses the trigger; when that picked the item up, the pointer counts as gone.
    void Use() override;
    // The pick-up key's name.
    std::string ToString() const override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

private:
    platform::WeakRef<ItemTrigger> itemTrigger_;
};
HF_TYPE(ItemTriggerInputHandler, "Tessary.Inventory.ItemTriggerInputHandler",
        HF_BASES(general::TriggerInputHandlerBase), .module = "Game")

}  // namespace game
