#pragma once
// A key that slides a panel in and out: each press flips the state, plays the
// panel's animation forward (on) or backward (off), shows the windows at once
// when on and hides them half a second later when off.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
}

namespace game::windows {

class UIWindow;

class KeyWindowToggle : public platform::Behaviour {
    HF_TYPE_BODY(KeyWindowToggle)
public:
    static constexpr float kHideDelay = 0.5f;

    // The animator state played on each press.
    std::string animationState;
    platform::KeyCode toggleKey = platform::KeyCode::F;
    std::vector<platform::WeakRef<UIWindow>> windows;
    bool isOn = false;

    void Awake() override;
    void Update() override;
    void Toggle();

private:
    platform::WeakRef<platform::Animator> animator_;
};
HF_TYPE(KeyWindowToggle, "Inventory.UI.KeyWindowToggle", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(KeyWindowToggle, animationState, toggleKey, windows, isOn)

}  // namespace game::windows
