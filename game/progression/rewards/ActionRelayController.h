#pragma once
// A relay of one action without arguments: Raise tells its listeners and
// does nothing when it has none. A location exit raises it when it refuses to
// let the player leave, and a bunker floor switch when the player takes it;
// the HUD's stick listens, so that a held stick lets go.
//
// One per scene, on the HUD: it enters itself where scene objects find the UI
// controllers when it wakes and leaves when it goes.

#include "game/locations/exits/IExitGuards.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ActionRelayController : public platform::Behaviour, public IActionRelay {
    HF_TYPE_BODY(ActionRelayController)
public:
    // The scene's relay, or null.
    static ActionRelayController* Current();

    void Raise() override;

    platform::Event<> Action;

protected:
    void Awake() override;
    void OnDestroy() override;
};
HF_TYPE(ActionRelayController, "Survival.Rewards.ActionRelayController", HF_BASES(platform::Behaviour),
        .module = "Game")

} // namespace game
