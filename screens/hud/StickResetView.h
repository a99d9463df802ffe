#pragma once
// Lets go of the HUD's movement stick whenever the scene's action relay is
// raised (a bunker floor switch, a refused exit): the drag in progress ends,
// the move control reads zero and the joystick's handle goes back to the
// centre, so the character does not walk on with a stale stick across a
// transition. The stick and joystick default to the components on the view's
// own object. Without a relay in the scene the view does nothing.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class ActionRelayController;
}

namespace game::hud {

class MovementJoystick;
class OnScreenStickControl;

class StickResetView : public framework::UIPanel {
    HF_TYPE_BODY(StickResetView)
public:
    platform::WeakRef<OnScreenStickControl> stick;
    platform::WeakRef<MovementJoystick> joystick;

    // The scene's relay, found where the HUD's controllers are; null without one.
    ActionRelayController* Controller() const;
    bool Listening() const { return reset_.Connected(); }
    void ResetStick();

protected:
    void OnStarted() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Listen();
    platform::Connection reset_;
};
HF_TYPE(StickResetView, "Survival.UI.Hud.StickResetView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(StickResetView, framework::UIPanel, stick, joystick)

}  // namespace game::hud
