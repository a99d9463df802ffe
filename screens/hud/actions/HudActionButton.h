#pragma once
// What every HUD action button does on a press before its own action: plays
// its click sound and reports the press on the bus as a NamedData record named
// after its kind ("Craft", "Shop", ...). The button component is the one on
// the same object.

#include "platform/audio/AudioClip.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/actions/HudButtonKind.h"

namespace framework {
class EventManager;
}

namespace game::hud {

class HudActionButton : public platform::Behaviour {
    HF_TYPE_BODY(HudActionButton)
public:
    platform::WeakRef<platform::AudioClip> clickSound;
    // Seam: the bus (by default the game core's).
    platform::WeakRef<framework::EventManager> bus;

    virtual HudButtonKind Type() const = 0;
    // The press; every kind calls this first.
    virtual void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;
    framework::EventManager* Bus() const;

private:
    void Pressed() { OnClick(); }
    platform::WeakRef<platform::Button> button_;
};
HF_TYPE(HudActionButton, "Survival.UI.Hud.HudActionButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(HudActionButton, clickSound)

} // namespace game::hud
