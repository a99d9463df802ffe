#pragma once
// A portal that shows while the player is near: on when the player walks in,
// off again the delay (5 s) after they leave, and 3 s later still when they
// left during a floor switch. Without a floor switch in the scene it says so
// and stays off.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Collider;
class GameObject;
} // namespace platform

namespace game {

class ShiftHeroPosition;

class SetPortalActiveTrigger : public platform::Behaviour {
    HF_TYPE_BODY(SetPortalActiveTrigger)
public:
    static constexpr float kSwitchExtra = 3.0f;

    platform::WeakRef<platform::GameObject> portal;
    float delay = 5.0f;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

protected:
    void Start() override;

private:
    platform::Routine HideLater(bool duringSwitch);

    platform::WeakRef<ShiftHeroPosition> floorSwitch_;
    platform::RoutineHandle hiding_;
    bool idle_ = false;
};
HF_TYPE(SetPortalActiveTrigger, "Survival.Locations.SetPortalActiveTrigger", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(SetPortalActiveTrigger, portal, delay)

} // namespace game
