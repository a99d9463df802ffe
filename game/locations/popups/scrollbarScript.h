#pragma once
// Keeps a popup's scroll bar handle at 0.3 of the bar: at the start, and each
// time it is enabled, 0.1 s later, with its content switched on.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Scrollbar;
} // namespace platform

namespace game {

class scrollbarScript : public platform::Behaviour {
    HF_TYPE_BODY(scrollbarScript)
public:
    static constexpr float kHandleSize = 0.3f;
    static constexpr float kEnableDelay = 0.1f;

    platform::WeakRef<platform::Scrollbar> scrollbar;
    platform::WeakRef<platform::GameObject> content;

protected:
    void Start() override;
    void OnEnable() override;

private:
    platform::Routine ShowContent();
    void SizeHandle();
};
HF_TYPE(scrollbarScript, "Survival.Locations.scrollbarScript", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(scrollbarScript, scrollbar, content)

} // namespace game
