#pragma once
// Two buttons of the developer canvas. DebugExceptionButton's click throws
// "Debug Exception" (the UI logs it). AdDebuggerButton's click, while it is
// enabled, asks the ad show controller, when there is one, to open the ads
// service's debugger; its "RequestAd" message, which the canvas's ad request
// row calls with a placement id, asks that controller to show the placement.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/MessageArg.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
}

namespace game {

class DebugExceptionButton : public platform::Behaviour {
    HF_TYPE_BODY(DebugExceptionButton)
public:
    static constexpr const char* kMessage = "Debug Exception";
    // The button on the same object unless the scene names one.
    platform::WeakRef<platform::Button> button;
    void Throw();

protected:
    void Awake() override;
    void OnDestroy() override;
};
HF_TYPE(DebugExceptionButton, "Developer.DebugExceptionButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugExceptionButton, button)

class AdDebuggerButton : public platform::Behaviour {
    HF_TYPE_BODY(AdDebuggerButton)
public:
    platform::WeakRef<platform::Button> button;
    void OpenDebugger();
    // The placement id is the call's text argument; any other argument is refused with an error.
    void RequestAd(const platform::MessageArg& placement);
    static void RegisterMessages();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(AdDebuggerButton, "Developer.AdDebuggerButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(AdDebuggerButton, button)

} // namespace game
