#pragma once
// The item window of the doors, traps and machines that are opened or
// repaired by handing over items: it lists what it asks (scene settings)
// with what the player has, and its confirm button, once the player holds
// every listed amount (the home's storage boxes count at home), removes them
// and calls CompleteRequirements of the interactable waiting for it (the
// inventory manager's pendingInteractable), then hides its window. Short of
// any amount, or with nothing waiting, confirming does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/collections/ItemAmountRow.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Text;
}

namespace game {
class InteractableObject;
}

namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class RequiredItemsPanel : public platform::Behaviour {
    HF_TYPE_BODY(RequiredItemsPanel)
public:
    static constexpr const char* kLogTag = "[RequiredItems]";

    std::vector<ItemAmountRow> requiredItems;
    platform::WeakRef<windows::UIWindow> window;
    platform::WeakRef<platform::Button> confirmButton;
    // Hides the window; nothing is taken.
    platform::WeakRef<platform::Button> closeButton;
    // One line per row: the item's name, then held / asked.
    platform::WeakRef<platform::Text> listText;

    InteractableObject* CurrentInteractable() const;
    // Whether the player holds every listed amount (rows of one id add up).
    bool HasAllItems() const;
    // The list's text as shown.
    std::string ListText() const;
    void Refresh();
    void Confirm();
    void Close();

    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(RequiredItemsPanel, "Survival.Inventory.UI.RequiredItemsPanel", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(RequiredItemsPanel, requiredItems, window, confirmButton, closeButton, listText)

}  // namespace game::inventory
