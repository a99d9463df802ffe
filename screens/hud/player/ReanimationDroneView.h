#pragma once
// The reanimation drone of the HUD: when the game's PlayerDeathController
// starts a drone revival, the drone flies in over the player (3 s), plays the
// reanimation (1.2 s), asks the controller to revive the player and flies
// away (3 s). The camera follows the player, so the drone flies from above the
// screen to its hover point at the screen's centre.
//
// The flight is the view's own routine: it ends with the HUD, and a player
// whose drone never arrived stays dead until the next location respawns them.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/RectTransform.h"

namespace game {
class PlayerDeathController;
}

namespace game::hud {

class ReanimationDroneView : public platform::Behaviour {
    HF_TYPE_BODY(ReanimationDroneView)
public:
    // The drone's picture: hidden until a revival starts.
    platform::WeakRef<platform::RectTransform> drone;
    float flyInTime = 3.0f;
    float reanimationTime = 1.2f;
    float flyOutTime = 3.0f;
    platform::Vector2 hoverPosition{0, 140};
    platform::Vector2 awayPosition{0, 800};

    bool Flying() const { return flight_.IsRunning(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Follow(PlayerDeathController* controller);
    void OnReanimationStarted(platform::Transform* player);
    platform::Routine Fly();
    platform::Routine Move(platform::Vector2 from, platform::Vector2 to, float seconds);

    platform::WeakRef<PlayerDeathController> followed_;
    platform::Connection started_;
    platform::RoutineHandle flight_;
};
HF_TYPE(ReanimationDroneView, "Survival.UI.Hud.ReanimationDroneView", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ReanimationDroneView, drone, flyInTime, reanimationTime, flyOutTime, hoverPosition, awayPosition)

}  // namespace game::hud
