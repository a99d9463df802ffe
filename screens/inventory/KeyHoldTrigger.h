#pragma once
// Fires its action when its key has been held for holdTime seconds, filling
// its bar meanwhile; a hold time of 0.01 s or less fires on the press itself.
// With repeat it fires on every frame the key stays held past the hold time.
// It listens only while active and, when its object has a window, while that
// window is shown; it fires only when UI input is allowed for its object.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/SceneEvent.h"
#include "screens/inventory/stats/ValueBarUI.h"

namespace game::windows {
class UIWindow;
}

namespace game::inventory {

class KeyHoldTrigger : public platform::Behaviour {
    HF_TYPE_BODY(KeyHoldTrigger)
public:
    static constexpr float kInstantHoldTime = 0.01f;

    platform::KeyCode keyCode = platform::KeyCode::None;
    platform::SceneEvent<> onActivate;
    float holdTime = 1;
    bool repeat = false;
    ValueBarUI valueBar;

    float HeldTime() const { return heldTime_; }
    bool Fired() const { return fired_; }

    void Awake() override;
    void Update() override;

private:
    void Fire();

    float heldTime_ = 0;
    bool fired_ = false;
    platform::WeakRef<windows::UIWindow> window_;
    bool hasWindow_ = false;
};
HF_TYPE(KeyHoldTrigger, "Tessary.Inventory.UI.KeyHoldTrigger", HF_BASES(platform::Behaviour))
HF_RECORD(KeyHoldTrigger, keyCode, onActivate, holdTime, repeat, valueBar)

}  // namespace game::inventory
