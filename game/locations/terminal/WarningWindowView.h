#pragma once
// A small view of the terminal popup: a click on its button hides the button,
// shows the next one and types the message with the terminal's typewriter.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Text;
} // namespace platform

namespace game {

class WarningWindowView : public platform::Behaviour {
    HF_TYPE_BODY(WarningWindowView)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Button> nextButton;
    platform::WeakRef<platform::Text> messageText;

    void OnButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
HF_TYPE(WarningWindowView, "Survival.Terminal.WarningWindowView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(WarningWindowView, button, nextButton, messageText)

} // namespace game
