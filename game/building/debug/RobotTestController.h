#pragma once
// A developer's test character in the building test scene: a tap on the
// ground within 100 units of the main camera sends its navigation agent there.
// A tap that hits nothing leaves its destination as it was.

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class NavMeshAgent;
}

namespace game {

class RobotTestController : public platform::Behaviour {
    HF_TYPE_BODY(RobotTestController)
public:
    static constexpr float kReach = 100.0f;

    // Sends the agent to the point and lets it move.
    void GoTo(platform::Vector3 targetPoint);

protected:
    void Awake() override;
    void Update() override;

private:
    platform::WeakRef<platform::NavMeshAgent> agent_;
};
HF_TYPE(RobotTestController, "Survival.Building.RobotTestController", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
