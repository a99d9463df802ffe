#pragma once
// Receives the application's pause, quit and focus notifications from the
// ApplicationEventHub. A handler class's dispatch order is its type's
// eventOrder (HF_TYPE(..., .eventOrder = n)); 0 when not given. Lower orders are
// notified first.

#include "platform/runtime/TypeInfo.h"

namespace game {

class IApplicationEventHandler {
public:
    virtual ~IApplicationEventHandler() = default;
    // paused: true when the application went to the background, false on resume.
    virtual void OnPause(bool pauseStatus) = 0;
    virtual void OnQuit() = 0;
    virtual void OnFocus(bool focus) = 0;

protected:
    IApplicationEventHandler() = default;
};
HF_TYPE(IApplicationEventHandler, "Survival.CoreLogic.IApplicationEventHandler", HF_NO_BASES, .module = "Game")

} // namespace game
