#pragma once
// Feeds the movement stick's direction into a control of the input actions
// (by default the gamepad's left stick, which the player's move action reads):
// every frame while the stick is held, and on each begin and drag; zero when
// the drag ends. An idle stick sends nothing, so that the gamepad and scripted
// input that share the control keep it.
// ReleaseStick ends the drag in progress from outside (that touch's further
// drag events no longer reach the stick) and sends zero; without a drag it
// does nothing. When the game asks on its bus (it moved the player), the
// stick lets go of its press as well and the control is sent zero.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventInterfaces.h"

namespace framework {
class EventManager;
}
namespace game {
struct MovementStickReleaseEvent;
}

namespace game::hud {

class MovementJoystick;

class OnScreenStickControl : public platform::Behaviour,
                             public platform::IBeginDragHandler,
                             public platform::IDragHandler,
                             public platform::IEndDragHandler {
    HF_TYPE_BODY(OnScreenStickControl)
public:
    std::string controlPath = "<Gamepad>/leftStick";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;
    void ReleaseStick();
    void OnReleaseAsked(const MovementStickReleaseEvent&);
    bool Dragging() const { return dragging_; }
    // How many values went to the control (tests count them).
    int SentCount() const { return sent_; }

private:
    void Send();
    void SendZero();
    platform::WeakRef<MovementJoystick> stick_;
    platform::WeakRef<framework::EventManager> subscribed_;
    // The pointer of the drag in progress; the event system keeps its data.
    int dragPointer_ = 0;
    bool dragging_ = false;
    int sent_ = 0;
};
HF_TYPE(OnScreenStickControl, "Survival.UI.Hud.OnScreenStickControl", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OnScreenStickControl, controlPath)

}  // namespace game::hud
