/*
 * Only the label step is overridden; binding, events and animation stay with the base class.
 */
#pragma once
// The player stat bar with the stat's icon beside it.

#include "platform/runtime/WeakRef.h"
#include "screens/inventory/stats/PlayerStatBarUI.h"

namespace platform {
class Image;
}

namespace game::inventory {

class PlayerStatIconBarUI : public PlayerStatBarUI {
    HF_TYPE_BODY(PlayerStatIconBarUI)
public:
    // Optional: while unset, the bar still repaints its name and value, just without an icon.
    platform::WeakRef<platform::Image> icon;

protected:
    void RepaintLabels(const Stat& stat) override;
};
HF_TYPE(PlayerStatIconBarUI, "Tessary.Inventory.UI.PlayerStatIconBarUI", HF_BASES(PlayerStatBarUI))
HF_RECORD(PlayerStatIconBarUI, statReference, listenToPlayerChanged, interpolate, speed, valueBar, statName, icon)

}  // namespace game::inventory
