#pragma once
// The developer panel's clock button: a press moves the time of day on by its
// hours and minutes (wrapping past midnight).

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game::developer {

class DebugTimeButton : public platform::Behaviour {
    HF_TYPE_BODY(DebugTimeButton)
public:
    // Adds to the game manager's time of day; nothing without a game manager.
    static void AddTime(int hours, int minutes);

    platform::WeakRef<platform::Button> button;  // the own object's when unset
    int hours = 1;
    int minutes = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Press() { AddTime(hours, minutes); }
};
HF_TYPE(DebugTimeButton, "Developer.DebugTimeButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugTimeButton, button, hours, minutes)

}  // namespace game::developer
