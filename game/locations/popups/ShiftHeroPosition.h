#pragma once
// A bunker floor switch: walking in (not while the character is still
// arriving) blacks the screen out, warps the player's agent to the target
// point facing the look-at point a second later, and lifts the blackout a
// second after that. The floor number is kept for the whole game
// and announced to whoever follows the floor changes; the linked laser's
// countdown goes back to its start. A linked enemy portal opens as the switch
// is taken, and the HUD's action relay lets the movement stick go when the switch is taken
// and again once the player stands on the target, so a held finger cannot
// walk the player off it.

#include <cstdint>
#include <functional>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class GameObject;
class Transform;
} // namespace platform

namespace game {

class LazerHandler;
class SpawnEnemyPortal;

class ShiftHeroPosition : public platform::Behaviour {
    HF_TYPE_BODY(ShiftHeroPosition)
public:
    static constexpr float kStepSeconds = 1.0f;

    std::int32_t floor = 1;
    platform::WeakRef<platform::Transform> target;
    platform::WeakRef<platform::Transform> lookAt;
    platform::WeakRef<platform::GameObject> blackout;
    platform::WeakRef<LazerHandler> laser;
    platform::WeakRef<SpawnEnemyPortal> portal;

    static std::int32_t& CurrentFloor();
    // Followers of the floor changes; the id removes one.
    static int AddFloorChanged(std::function<void()> handler);
    static void RemoveFloorChanged(int id);

    bool Busy() const { return busy_; }

    void OnTriggerEnter(platform::Collider& other) override;

private:
    platform::Routine Move();
    static void ReleaseStick();

    bool busy_ = false;
};
HF_TYPE(ShiftHeroPosition, "Survival.Locations.ShiftHeroPosition", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShiftHeroPosition, floor, target, lookAt, blackout, laser, portal)

} // namespace game
