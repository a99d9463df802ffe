#pragma once
// One tab of the developer panel: its button and the label with the page's name.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace game::developer {

class DebugToggleView : public platform::Behaviour {
    HF_TYPE_BODY(DebugToggleView)
public:
    platform::WeakRef<platform::Button> button;
    platform::WeakRef<platform::Text> Name;
};
HF_TYPE(DebugToggleView, "Developer.DebugToggleView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(DebugToggleView, button, Name)

}  // namespace game::developer
