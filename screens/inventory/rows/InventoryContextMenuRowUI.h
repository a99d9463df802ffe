#pragma once
// One option row of the item context menu, taken from the menu's pool. Its
// click sound plays once per click; going back to the pool drops the click
// listeners the menu gave it.

#include <memory>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventInterfaces.h"
#include "ui/audio/AudioClipInfo.h"
#include "ui/general/pools/IPoolable.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game {
class InventoryItemBase;
}

namespace game::inventory {

class InventoryContextMenuRowUI : public platform::Behaviour,
                                  public general::IPoolable,
                                  public platform::IPointerClickHandler {
    HF_TYPE_BODY(InventoryContextMenuRowUI)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<InventoryItemBase> item;
    std::shared_ptr<audio::AudioClipInfo> clickSound;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void ResetStateForPool() override;
};
HF_TYPE(InventoryContextMenuRowUI, "Inventory.UI.InventoryContextMenuRowUI", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(InventoryContextMenuRowUI, button, text)

}  // namespace game::inventory
