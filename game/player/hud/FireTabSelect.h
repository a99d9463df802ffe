#pragma once
// A shop tab's button or toggle: a click, or the toggle switched on, asks the
// shop to show the tab of this name (ShopTabEvent on the game core's bus).
// Switching the toggle off asks nothing.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Toggle;
}

namespace game {

class FireTabSelect : public platform::Behaviour {
    HF_TYPE_BODY(FireTabSelect)
public:
    // The tab's name; empty in the scene: the object's name.
    std::string tabName;

    void Select();

protected:
    void Awake() override;

private:
    void OnToggled(bool on);

    platform::WeakRef<platform::Button> button_;
    platform::WeakRef<platform::Toggle> toggle_;
};
HF_TYPE(FireTabSelect, "Survival.UI.FireTabSelect", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(FireTabSelect, tabName)

} // namespace game
